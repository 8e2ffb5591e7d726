using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Forwards to the held IObservable<T> by name.

    /// <summary>Wrapper of a platform <see cref="System.IObservable{T}"/>.</summary>
    [ComVisible(true)]
    public class GenericIObservable : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.IObservable<>);

        public GenericIObservable(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public static implicit operator GenericIObservable(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericIObservable((object)clrObject);
        }

        public static implicit operator ClrObject(GenericIObservable wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public System.IDisposable Subscribe(GenericIObserver observer)
        {
            if (observer == null)
                throw new System.ArgumentNullException("observer");
            return (System.IDisposable)InterfaceCall("Subscribe", new[] { typeof(System.IObserver<>).MakeGenericType(observer.T) }, observer.Unwrap());
        }

        [DispId(2)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(3)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericIObservable));
        }

        [DispId(4)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(5)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(6)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
