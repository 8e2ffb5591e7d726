using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// A .NET <c>System.Type[]</c> for automation clients, elements as <see cref="Type"/> wrappers: the
    /// parameter-type list of member lookup.
    /// </summary>
    [ComVisible(true)]
    public class TypeArray : TypedArray<System.Type, Type>
    {
        public TypeArray(System.Array array) : base(array) { }

        public TypeArray(System.Type[] array) : base(array) { }

        public TypeArray(int length) : base(length) { }

        public TypeArray(ClrObject clrObject) : base(clrObject) { }

        protected override Type ToClient(System.Type element)
        {
            return element;
        }

        protected override System.Type FromClient(Type value)
        {
            return value;
        }

        /// <summary>The types of a type-name list; null for a null or empty list.</summary>
        internal static TypeArray FromNames(string typeNames, bool ignoreUnresolvedGenericNames)
        {
            return TypeResolver.GetTypesFromNames(typeNames, ignoreUnresolvedGenericNames);
        }

        internal int Count
        {
            get { return _array == null ? 0 : _array.Length; }
        }

        public static implicit operator TypeArray(System.Type[] array)
        {
            return array == null ? null : new TypeArray(array);
        }

        public static implicit operator System.Type[](TypeArray array)
        {
            return array == null ? null : array._array;
        }

        public static explicit operator TypeArray(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new TypeArray(clrObject);
        }

        public static implicit operator ClrObject(TypeArray array)
        {
            return array == null ? null : new ClrObject((object)array);
        }
    }
}
