using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>A .NET <c>byte[]</c> for automation clients.</summary>
    [ComVisible(true)]
    public class ByteArray : TypedArray<byte, byte>
    {
        public ByteArray(System.Array array) : base(array) { }

        public ByteArray(byte[] array) : base(array) { }

        public ByteArray(int length) : base(length) { }

        public ByteArray(ClrObject clrObject) : base(clrObject) { }

        protected override byte ToClient(byte element)
        {
            return element;
        }

        protected override byte FromClient(byte value)
        {
            return value;
        }

        public static implicit operator ByteArray(byte[] array)
        {
            return array == null ? null : new ByteArray(array);
        }

        public static implicit operator byte[](ByteArray array)
        {
            return array == null ? null : array._array;
        }

        public static explicit operator ByteArray(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new ByteArray(clrObject);
        }

        public static implicit operator ClrObject(ByteArray array)
        {
            return array == null ? null : new ClrObject((object)array);
        }
    }
}
