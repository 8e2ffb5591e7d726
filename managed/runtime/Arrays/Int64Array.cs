using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>A .NET <c>long[]</c> for automation clients; also the index list of multi-dimensional access.</summary>
    [ComVisible(true)]
    public class Int64Array : TypedArray<long, long>
    {
        public Int64Array(System.Array array) : base(array) { }

        public Int64Array(long[] array) : base(array) { }

        public Int64Array(int length) : base(length) { }

        public Int64Array(ClrObject clrObject) : base(clrObject) { }

        protected override long ToClient(long element)
        {
            return element;
        }

        protected override long FromClient(long value)
        {
            return value;
        }

        public static implicit operator Int64Array(long[] array)
        {
            return array == null ? null : new Int64Array(array);
        }

        public static implicit operator long[](Int64Array array)
        {
            return array == null ? null : array._array;
        }

        public static explicit operator Int64Array(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new Int64Array(clrObject);
        }

        public static implicit operator ClrObject(Int64Array array)
        {
            return array == null ? null : new ClrObject((object)array);
        }
    }
}
