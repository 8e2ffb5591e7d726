using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Forwards to the held IObserver<T> by name.

    /// <summary>Wrapper of a platform <see cref="System.IObserver{T}"/>.</summary>
    [ComVisible(true)]
    public class GenericIObserver : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.IObserver<>);

        public GenericIObserver(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public static implicit operator GenericIObserver(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericIObserver((object)clrObject);
        }

        public static implicit operator ClrObject(GenericIObserver wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public void OnNext(object value)
        {
            InterfaceCall("OnNext", new[] { TypeOf(0) }, value);
        }

        [DispId(2)]
        public void OnNext(ClrObject value)
        {
            OnNext((object)value);
        }

        [DispId(3)]
        public void OnError(System.Exception error)
        {
            InterfaceCall("OnError", new[] { typeof(System.Exception) }, error);
        }

        [DispId(4)]
        public void OnCompleted()
        {
            InterfaceCall("OnCompleted", new System.Type[0]);
        }

        [DispId(5)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(6)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericIObserver));
        }

        [DispId(7)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(8)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(9)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
