using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>A .NET <c>int[]</c> for automation clients; also the index list of multi-dimensional access.</summary>
    [ComVisible(true)]
    public class Int32Array : TypedArray<int, int>
    {
        public Int32Array(System.Array array) : base(array) { }

        public Int32Array(int[] array) : base(array) { }

        public Int32Array(int length) : base(length) { }

        public Int32Array(ClrObject clrObject) : base(clrObject) { }

        protected override int ToClient(int element)
        {
            return element;
        }

        protected override int FromClient(int value)
        {
            return value;
        }

        public static implicit operator Int32Array(int[] array)
        {
            return array == null ? null : new Int32Array(array);
        }

        public static implicit operator int[](Int32Array array)
        {
            return array == null ? null : array._array;
        }

        public static explicit operator Int32Array(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new Int32Array(clrObject);
        }

        public static implicit operator ClrObject(Int32Array array)
        {
            return array == null ? null : new ClrObject((object)array);
        }
    }
}
