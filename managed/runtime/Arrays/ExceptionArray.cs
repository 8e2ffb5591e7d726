using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>A .NET <c>System.Exception[]</c> for automation clients, elements as exception wrappers.</summary>
    [ComVisible(true)]
    public class ExceptionArray : TypedArray<System.Exception, Exception>
    {
        public ExceptionArray(System.Array array) : base(array) { }

        public ExceptionArray(System.Exception[] array) : base(array) { }

        public ExceptionArray(int length) : base(length) { }

        public ExceptionArray(ClrObject clrObject) : base(clrObject) { }

        protected override Exception ToClient(System.Exception element)
        {
            return element;
        }

        protected override System.Exception FromClient(Exception value)
        {
            return value;
        }

        public static implicit operator ExceptionArray(System.Exception[] array)
        {
            return array == null ? null : new ExceptionArray(array);
        }

        public static implicit operator System.Exception[](ExceptionArray array)
        {
            return array == null ? null : array._array;
        }

        public static explicit operator ExceptionArray(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new ExceptionArray(clrObject);
        }

        public static implicit operator ClrObject(ExceptionArray array)
        {
            return array == null ? null : new ClrObject((object)array);
        }
    }
}
