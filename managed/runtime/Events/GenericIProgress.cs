using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Forwards to the held IProgress<T> by name.

    /// <summary>Wrapper of a platform <see cref="System.IProgress{T}"/>.</summary>
    [ComVisible(true)]
    public class GenericIProgress : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.IProgress<>);

        public GenericIProgress(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public static implicit operator GenericIProgress(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericIProgress((object)clrObject);
        }

        public static implicit operator ClrObject(GenericIProgress wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public void Report(object value)
        {
            InterfaceCall("Report", new[] { TypeOf(0) }, value);
        }

        [DispId(2)]
        public void Report(ClrObject value)
        {
            Report((object)value);
        }

        [DispId(3)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(4)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericIProgress));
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
