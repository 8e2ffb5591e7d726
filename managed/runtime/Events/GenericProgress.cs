using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Forwards to the held Progress<T> by name.

    /// <summary>Wrapper of a platform <see cref="System.Progress{T}"/>; its event goes through the event-callback registry.</summary>
    [ComVisible(true)]
    public class GenericProgress : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Progress<>);

        internal GenericProgress(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericProgress(object genericObject)
            : this(genericObject, "genericObject")
        {
        }

        public GenericProgress(GenericIProgress progress)
            : this(progress, "progress")
        {
        }

        public GenericProgress(Type t)
            : base(s_definition, new[] { t })
        {
        }

        public GenericProgress(GenericAction handler)
            : base(s_definition, new[] { HandlerType(handler) }, handler)
        {
        }

        private static Type HandlerType(GenericAction handler)
        {
            if (handler == null)
                throw new System.ArgumentNullException("handler");
            return handler.T;
        }

        public static implicit operator GenericProgress(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericProgress(clrObject, "CorObject");
        }

        public static implicit operator ClrObject(GenericProgress wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public void Add_ProgressChanged(IntPtr unmanagedObject, IntPtr functionPointer)
        {
            ClrEventCallbacks.Instance.RegisterEventCallBack("ProgressChanged", _instance.Unwrap(), unmanagedObject, functionPointer);
        }

        [DispId(2)]
        public void Remove_ProgressChanged(IntPtr functionPointer)
        {
            ClrEventCallbacks.Instance.UnRegisterEventCallBack("ProgressChanged", _instance.Unwrap(), functionPointer);
        }

        [DispId(3)]
        public void Add_ProgressChanged(IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            ClrEventCallbacks.Instance.RegisterEventCallBack("ProgressChanged", _instance.Unwrap(), unmanagedObject, eventHandler);
        }

        [DispId(4)]
        public void Remove_ProgressChanged(System.Delegate eventHandler)
        {
            ClrEventCallbacks.Instance.UnRegisterEventCallBack("ProgressChanged", _instance.Unwrap(), eventHandler);
        }

        [DispId(5)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(6)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(7)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(8)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(9)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(10)]
        public GenericIProgress AsGenericIProgress()
        {
            return new GenericIProgress(_instance.Unwrap());
        }

        [DispId(11)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericProgress));
        }

        [DispId(12)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(13)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(14)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
