using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Forwards to the held IEquatable<T> by name.

    /// <summary>Wrapper of a platform <see cref="System.IEquatable{T}"/>.</summary>
    [ComVisible(true)]
    public class GenericIEquatable : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.IEquatable<>);

        public GenericIEquatable(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public static implicit operator GenericIEquatable(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericIEquatable((object)clrObject);
        }

        public static implicit operator ClrObject(GenericIEquatable wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(2)]
        public override bool Equals(object other)
        {
            return (bool)InterfaceCall("Equals", new[] { TypeOf(0) }, other);
        }

        [DispId(3)]
        public bool Equals(ClrObject other)
        {
            return Equals((object)other);
        }

        [DispId(4)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(5)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericIEquatable));
        }

        [DispId(6)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(7)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(8)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
