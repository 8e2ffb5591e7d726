using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Forwards to GenericDelegateBase by name with the type arguments as parameter types.

    /// <summary>Wrapper of a platform <see cref="System.EventHandler{TEventArgs}"/>.</summary>
    [ComVisible(true)]
    public class GenericEventHandler : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.EventHandler<>);

        internal GenericEventHandler(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericEventHandler(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericEventHandler(Type t, object object_, IntPtr method)
            : base(s_definition, new[] { t }, object_, method)
        {
        }

        public GenericEventHandler(Type t, ClrObject object_, IntPtr method)
            : this(t, (object)object_, method)
        {
        }

        public static implicit operator GenericEventHandler(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericEventHandler(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericEventHandler wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(2)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(3)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(4)]
        public void Invoke(object sender, object e)
        {
            InvokeCore(ParameterTypes(-1, 0), new object[] { sender, e });
        }

        [DispId(5)]
        public void Invoke(ClrObject sender, ClrObject e)
        {
            Invoke((object)sender, (object)e);
        }

        [DispId(6)]
        public System.IAsyncResult BeginInvoke(object sender, object e, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(-1, 0), new object[] { sender, e }, callback, object_);
        }

        [DispId(7)]
        public System.IAsyncResult BeginInvoke(ClrObject sender, ClrObject e, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)sender, (object)e, callback, (object)object_);
        }

        [DispId(8)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(9)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(10)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(11)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(12)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(13)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(14)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(15)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(16)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(17)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(18)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(19)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(20)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(21)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(22)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(23)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericEventHandler));
        }

        [DispId(24)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(25)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(26)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
