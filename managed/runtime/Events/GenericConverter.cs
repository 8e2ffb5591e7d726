using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Forwards to GenericDelegateBase by name with the type arguments as parameter types.

    /// <summary>Wrapper of a platform <see cref="System.Converter{TInput,TOutput}"/>.</summary>
    [ComVisible(true)]
    public class GenericConverter : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Converter<,>);

        internal GenericConverter(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericConverter(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericConverter(Type t1, Type t2, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2 }, object_, method)
        {
        }

        public GenericConverter(Type t1, Type t2, ClrObject object_, IntPtr method)
            : this(t1, t2, (object)object_, method)
        {
        }

        public static implicit operator GenericConverter(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericConverter(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericConverter wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T1
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public Type T2
        {
            get { return TypeArgument(1); }
        }

        [DispId(2)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(3)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(4)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(5)]
        public object Invoke(object obj)
        {
            return InvokeCore(ParameterTypes(0), new object[] { obj });
        }

        [DispId(6)]
        public ClrObject Invoke(ClrObject obj)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0), new object[] { obj }));
        }

        [DispId(7)]
        public System.IAsyncResult BeginInvoke(object obj, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0), new object[] { obj }, callback, object_);
        }

        [DispId(8)]
        public System.IAsyncResult BeginInvoke(ClrObject obj, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)obj, callback, (object)object_);
        }

        [DispId(9)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(10)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
        }

        [DispId(11)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(12)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(13)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(14)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(15)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(16)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(17)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(18)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(19)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(20)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(21)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(22)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(23)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(24)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(25)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericConverter));
        }

        [DispId(26)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(27)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(28)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
