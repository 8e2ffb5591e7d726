using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>A .NET <c>ClrDynamicProperty[]</c> for automation clients: the property list of a projection class.</summary>
    [ComVisible(true)]
    public class ClrDynamicPropertyArray : TypedArray<ClrDynamicProperty, ClrDynamicProperty>
    {
        public ClrDynamicPropertyArray(System.Array array) : base(array) { }

        public ClrDynamicPropertyArray(ClrDynamicProperty[] array) : base(array) { }

        public ClrDynamicPropertyArray(int length) : base(length) { }

        public ClrDynamicPropertyArray(ClrObject clrObject) : base(clrObject) { }

        protected override ClrDynamicProperty ToClient(ClrDynamicProperty element)
        {
            return element;
        }

        protected override ClrDynamicProperty FromClient(ClrDynamicProperty value)
        {
            return value;
        }

        public static implicit operator ClrDynamicProperty[](ClrDynamicPropertyArray array)
        {
            return array == null ? null : array._array;
        }
    }
}
