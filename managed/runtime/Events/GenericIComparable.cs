using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Forwards to the held IComparable<T> by name.

    /// <summary>Wrapper of a platform <see cref="System.IComparable{T}"/>.</summary>
    [ComVisible(true)]
    public class GenericIComparable : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.IComparable<>);

        public GenericIComparable(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public static implicit operator GenericIComparable(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericIComparable((object)clrObject);
        }

        public static implicit operator ClrObject(GenericIComparable wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public int CompareTo(object other)
        {
            return (int)InterfaceCall("CompareTo", new[] { TypeOf(0) }, other);
        }

        [DispId(2)]
        public int CompareTo(ClrObject other)
        {
            return CompareTo((object)other);
        }

        [DispId(3)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(4)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericIComparable));
        }

        [DispId(5)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(6)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(7)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
