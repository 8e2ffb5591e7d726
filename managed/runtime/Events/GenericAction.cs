using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // The wrappers of System.Action<T> ... System.Action<T1,...,T16>; their members forward to GenericDelegateBase.

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 1 type argument.</summary>
    [ComVisible(true)]
    public class GenericAction : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<>);

        internal GenericAction(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction(Type t, object object_, IntPtr method)
            : base(s_definition, new[] { t }, object_, method)
        {
        }

        public GenericAction(Type t, ClrObject object_, IntPtr method)
            : this(t, (object)object_, method)
        {
        }

        public static implicit operator GenericAction(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction wrapper)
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
        public void Invoke(object obj)
        {
            InvokeCore(ParameterTypes(0), new object[] { obj });
        }

        [DispId(5)]
        public void Invoke(ClrObject obj)
        {
            Invoke((object)obj);
        }

        [DispId(6)]
        public System.IAsyncResult BeginInvoke(object obj, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0), new object[] { obj }, callback, object_);
        }

        [DispId(7)]
        public System.IAsyncResult BeginInvoke(ClrObject obj, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)obj, callback, (object)object_);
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
            return new Type(typeof(GenericAction));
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

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 2 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction2 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,>);

        internal GenericAction2(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction2(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction2(Type t1, Type t2, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2 }, object_, method)
        {
        }

        public GenericAction2(Type t1, Type t2, ClrObject object_, IntPtr method)
            : this(t1, t2, (object)object_, method)
        {
        }

        public static implicit operator GenericAction2(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction2(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction2 wrapper)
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
        public void Invoke(object arg1, object arg2)
        {
            InvokeCore(ParameterTypes(0, 1), new object[] { arg1, arg2 });
        }

        [DispId(6)]
        public void Invoke(ClrObject arg1, ClrObject arg2)
        {
            Invoke((object)arg1, (object)arg2);
        }

        [DispId(7)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1), new object[] { arg1, arg2 }, callback, object_);
        }

        [DispId(8)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, callback, (object)object_);
        }

        [DispId(9)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(10)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(11)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(12)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(13)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(14)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(15)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(16)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(17)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(18)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(19)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(20)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(21)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(22)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(23)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(24)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction2));
        }

        [DispId(25)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(26)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(27)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 3 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction3 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,>);

        internal GenericAction3(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction3(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction3(Type t1, Type t2, Type t3, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3 }, object_, method)
        {
        }

        public GenericAction3(Type t1, Type t2, Type t3, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, (object)object_, method)
        {
        }

        public static implicit operator GenericAction3(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction3(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction3 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(4)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(5)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(6)]
        public void Invoke(object arg1, object arg2, object arg3)
        {
            InvokeCore(ParameterTypes(0, 1, 2), new object[] { arg1, arg2, arg3 });
        }

        [DispId(7)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3);
        }

        [DispId(8)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2), new object[] { arg1, arg2, arg3 }, callback, object_);
        }

        [DispId(9)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, callback, (object)object_);
        }

        [DispId(10)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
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
            return new Type(typeof(GenericAction3));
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

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 4 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction4 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,>);

        internal GenericAction4(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction4(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction4(Type t1, Type t2, Type t3, Type t4, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4 }, object_, method)
        {
        }

        public GenericAction4(Type t1, Type t2, Type t3, Type t4, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, (object)object_, method)
        {
        }

        public static implicit operator GenericAction4(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction4(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction4 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(5)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(6)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(7)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3), new object[] { arg1, arg2, arg3, arg4 });
        }

        [DispId(8)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4);
        }

        [DispId(9)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3), new object[] { arg1, arg2, arg3, arg4 }, callback, object_);
        }

        [DispId(10)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, callback, (object)object_);
        }

        [DispId(11)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(12)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(13)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(14)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(15)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(16)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(17)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(18)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(19)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(20)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(21)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(22)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(23)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(24)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(25)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(26)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction4));
        }

        [DispId(27)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(28)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(29)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 5 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction5 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,>);

        internal GenericAction5(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction5(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction5(Type t1, Type t2, Type t3, Type t4, Type t5, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5 }, object_, method)
        {
        }

        public GenericAction5(Type t1, Type t2, Type t3, Type t4, Type t5, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, (object)object_, method)
        {
        }

        public static implicit operator GenericAction5(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction5(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction5 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(6)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(7)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(8)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4), new object[] { arg1, arg2, arg3, arg4, arg5 });
        }

        [DispId(9)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5);
        }

        [DispId(10)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4), new object[] { arg1, arg2, arg3, arg4, arg5 }, callback, object_);
        }

        [DispId(11)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, callback, (object)object_);
        }

        [DispId(12)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(13)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(14)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(15)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(16)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(17)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(18)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(19)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(20)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(21)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(22)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(23)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(24)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(25)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(26)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(27)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction5));
        }

        [DispId(28)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(29)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(30)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 6 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction6 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,,>);

        internal GenericAction6(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction6(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction6(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6 }, object_, method)
        {
        }

        public GenericAction6(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, (object)object_, method)
        {
        }

        public static implicit operator GenericAction6(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction6(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction6 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(7)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(8)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(9)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5), new object[] { arg1, arg2, arg3, arg4, arg5, arg6 });
        }

        [DispId(10)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6);
        }

        [DispId(11)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5), new object[] { arg1, arg2, arg3, arg4, arg5, arg6 }, callback, object_);
        }

        [DispId(12)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, callback, (object)object_);
        }

        [DispId(13)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(14)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(15)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(16)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(17)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(18)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(19)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(20)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(21)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(22)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(23)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(24)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(25)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(26)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(27)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(28)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction6));
        }

        [DispId(29)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(30)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(31)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 7 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction7 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,,,>);

        internal GenericAction7(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction7(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction7(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7 }, object_, method)
        {
        }

        public GenericAction7(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, (object)object_, method)
        {
        }

        public static implicit operator GenericAction7(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction7(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction7 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(8)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(9)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(10)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7 });
        }

        [DispId(11)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7);
        }

        [DispId(12)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7 }, callback, object_);
        }

        [DispId(13)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, callback, (object)object_);
        }

        [DispId(14)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(15)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(16)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(17)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(18)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(19)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(20)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(21)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(22)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(23)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(24)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(25)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(26)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(27)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(28)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(29)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction7));
        }

        [DispId(30)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(31)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(32)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 8 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction8 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,,,,>);

        internal GenericAction8(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction8(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction8(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8 }, object_, method)
        {
        }

        public GenericAction8(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, (object)object_, method)
        {
        }

        public static implicit operator GenericAction8(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction8(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction8 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public Type T8
        {
            get { return TypeArgument(7); }
        }

        [DispId(8)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(9)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(10)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(11)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8 });
        }

        [DispId(12)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8);
        }

        [DispId(13)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8 }, callback, object_);
        }

        [DispId(14)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, callback, (object)object_);
        }

        [DispId(15)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(16)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(17)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(18)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(19)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(20)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(21)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(22)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(23)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(24)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(25)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(26)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(27)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(28)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(29)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(30)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction8));
        }

        [DispId(31)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(32)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(33)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 9 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction9 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,,,,,>);

        internal GenericAction9(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction9(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction9(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9 }, object_, method)
        {
        }

        public GenericAction9(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, (object)object_, method)
        {
        }

        public static implicit operator GenericAction9(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction9(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction9 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public Type T8
        {
            get { return TypeArgument(7); }
        }

        [DispId(8)]
        public Type T9
        {
            get { return TypeArgument(8); }
        }

        [DispId(9)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(10)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(11)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(12)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9 });
        }

        [DispId(13)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9);
        }

        [DispId(14)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9 }, callback, object_);
        }

        [DispId(15)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, callback, (object)object_);
        }

        [DispId(16)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(17)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(18)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(19)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(20)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(21)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(22)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(23)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(24)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(25)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(26)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(27)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(28)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(29)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(30)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(31)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction9));
        }

        [DispId(32)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(33)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(34)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 10 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction10 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,,,,,,>);

        internal GenericAction10(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction10(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction10(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10 }, object_, method)
        {
        }

        public GenericAction10(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, (object)object_, method)
        {
        }

        public static implicit operator GenericAction10(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction10(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction10 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public Type T8
        {
            get { return TypeArgument(7); }
        }

        [DispId(8)]
        public Type T9
        {
            get { return TypeArgument(8); }
        }

        [DispId(9)]
        public Type T10
        {
            get { return TypeArgument(9); }
        }

        [DispId(10)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(11)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(12)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(13)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10 });
        }

        [DispId(14)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10);
        }

        [DispId(15)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10 }, callback, object_);
        }

        [DispId(16)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, callback, (object)object_);
        }

        [DispId(17)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(18)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(19)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(20)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(21)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(22)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(23)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(24)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(25)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(26)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(27)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(28)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(29)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(30)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(31)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(32)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction10));
        }

        [DispId(33)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(34)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(35)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 11 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction11 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,,,,,,,>);

        internal GenericAction11(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction11(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction11(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11 }, object_, method)
        {
        }

        public GenericAction11(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, (object)object_, method)
        {
        }

        public static implicit operator GenericAction11(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction11(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction11 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public Type T8
        {
            get { return TypeArgument(7); }
        }

        [DispId(8)]
        public Type T9
        {
            get { return TypeArgument(8); }
        }

        [DispId(9)]
        public Type T10
        {
            get { return TypeArgument(9); }
        }

        [DispId(10)]
        public Type T11
        {
            get { return TypeArgument(10); }
        }

        [DispId(11)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(12)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(13)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(14)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11 });
        }

        [DispId(15)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11);
        }

        [DispId(16)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11 }, callback, object_);
        }

        [DispId(17)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, callback, (object)object_);
        }

        [DispId(18)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(19)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(20)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(21)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(22)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(23)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(24)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(25)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(26)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(27)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(28)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(29)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(30)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(31)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(32)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(33)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction11));
        }

        [DispId(34)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(35)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(36)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 12 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction12 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,,,,,,,,>);

        internal GenericAction12(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction12(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction12(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12 }, object_, method)
        {
        }

        public GenericAction12(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, (object)object_, method)
        {
        }

        public static implicit operator GenericAction12(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction12(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction12 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public Type T8
        {
            get { return TypeArgument(7); }
        }

        [DispId(8)]
        public Type T9
        {
            get { return TypeArgument(8); }
        }

        [DispId(9)]
        public Type T10
        {
            get { return TypeArgument(9); }
        }

        [DispId(10)]
        public Type T11
        {
            get { return TypeArgument(10); }
        }

        [DispId(11)]
        public Type T12
        {
            get { return TypeArgument(11); }
        }

        [DispId(12)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(13)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(14)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(15)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12 });
        }

        [DispId(16)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12);
        }

        [DispId(17)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12 }, callback, object_);
        }

        [DispId(18)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, callback, (object)object_);
        }

        [DispId(19)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(20)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(21)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(22)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(23)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(24)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(25)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(26)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(27)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(28)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(29)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(30)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(31)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(32)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(33)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(34)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction12));
        }

        [DispId(35)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(36)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(37)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 13 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction13 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,,,,,,,,,>);

        internal GenericAction13(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction13(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction13(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13 }, object_, method)
        {
        }

        public GenericAction13(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, (object)object_, method)
        {
        }

        public static implicit operator GenericAction13(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction13(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction13 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public Type T8
        {
            get { return TypeArgument(7); }
        }

        [DispId(8)]
        public Type T9
        {
            get { return TypeArgument(8); }
        }

        [DispId(9)]
        public Type T10
        {
            get { return TypeArgument(9); }
        }

        [DispId(10)]
        public Type T11
        {
            get { return TypeArgument(10); }
        }

        [DispId(11)]
        public Type T12
        {
            get { return TypeArgument(11); }
        }

        [DispId(12)]
        public Type T13
        {
            get { return TypeArgument(12); }
        }

        [DispId(13)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(14)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(15)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(16)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13 });
        }

        [DispId(17)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13);
        }

        [DispId(18)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13 }, callback, object_);
        }

        [DispId(19)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13, callback, (object)object_);
        }

        [DispId(20)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(21)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(22)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(23)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(24)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(25)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(26)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(27)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(28)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(29)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(30)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(31)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(32)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(33)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(34)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(35)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction13));
        }

        [DispId(36)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(37)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(38)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 14 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction14 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,,,,,,,,,,>);

        internal GenericAction14(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction14(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction14(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14 }, object_, method)
        {
        }

        public GenericAction14(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, (object)object_, method)
        {
        }

        public static implicit operator GenericAction14(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction14(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction14 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public Type T8
        {
            get { return TypeArgument(7); }
        }

        [DispId(8)]
        public Type T9
        {
            get { return TypeArgument(8); }
        }

        [DispId(9)]
        public Type T10
        {
            get { return TypeArgument(9); }
        }

        [DispId(10)]
        public Type T11
        {
            get { return TypeArgument(10); }
        }

        [DispId(11)]
        public Type T12
        {
            get { return TypeArgument(11); }
        }

        [DispId(12)]
        public Type T13
        {
            get { return TypeArgument(12); }
        }

        [DispId(13)]
        public Type T14
        {
            get { return TypeArgument(13); }
        }

        [DispId(14)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(15)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(16)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(17)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14 });
        }

        [DispId(18)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13, (object)arg14);
        }

        [DispId(19)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14 }, callback, object_);
        }

        [DispId(20)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13, (object)arg14, callback, (object)object_);
        }

        [DispId(21)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(22)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(23)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(24)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(25)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(26)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(27)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(28)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(29)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(30)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(31)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(32)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(33)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(34)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(35)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(36)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction14));
        }

        [DispId(37)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(38)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(39)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 15 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction15 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,,,,,,,,,,,>);

        internal GenericAction15(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction15(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction15(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, Type t15, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15 }, object_, method)
        {
        }

        public GenericAction15(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, Type t15, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, (object)object_, method)
        {
        }

        public static implicit operator GenericAction15(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction15(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction15 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public Type T8
        {
            get { return TypeArgument(7); }
        }

        [DispId(8)]
        public Type T9
        {
            get { return TypeArgument(8); }
        }

        [DispId(9)]
        public Type T10
        {
            get { return TypeArgument(9); }
        }

        [DispId(10)]
        public Type T11
        {
            get { return TypeArgument(10); }
        }

        [DispId(11)]
        public Type T12
        {
            get { return TypeArgument(11); }
        }

        [DispId(12)]
        public Type T13
        {
            get { return TypeArgument(12); }
        }

        [DispId(13)]
        public Type T14
        {
            get { return TypeArgument(13); }
        }

        [DispId(14)]
        public Type T15
        {
            get { return TypeArgument(14); }
        }

        [DispId(15)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(16)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(17)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(18)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14, object arg15)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14, arg15 });
        }

        [DispId(19)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14, ClrObject arg15)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13, (object)arg14, (object)arg15);
        }

        [DispId(20)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14, object arg15, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14, arg15 }, callback, object_);
        }

        [DispId(21)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14, ClrObject arg15, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13, (object)arg14, (object)arg15, callback, (object)object_);
        }

        [DispId(22)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(23)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(24)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(25)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(26)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(27)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(28)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(29)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(30)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(31)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(32)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(33)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(34)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(35)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(36)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(37)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction15));
        }

        [DispId(38)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(39)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(40)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Action{T}"/> with 16 type arguments.</summary>
    [ComVisible(true)]
    public class GenericAction16 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Action<,,,,,,,,,,,,,,,>);

        internal GenericAction16(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericAction16(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction16(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, Type t15, Type t16, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16 }, object_, method)
        {
        }

        public GenericAction16(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, Type t15, Type t16, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16, (object)object_, method)
        {
        }

        public static implicit operator GenericAction16(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction16(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction16 wrapper)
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
        public Type T3
        {
            get { return TypeArgument(2); }
        }

        [DispId(3)]
        public Type T4
        {
            get { return TypeArgument(3); }
        }

        [DispId(4)]
        public Type T5
        {
            get { return TypeArgument(4); }
        }

        [DispId(5)]
        public Type T6
        {
            get { return TypeArgument(5); }
        }

        [DispId(6)]
        public Type T7
        {
            get { return TypeArgument(6); }
        }

        [DispId(7)]
        public Type T8
        {
            get { return TypeArgument(7); }
        }

        [DispId(8)]
        public Type T9
        {
            get { return TypeArgument(8); }
        }

        [DispId(9)]
        public Type T10
        {
            get { return TypeArgument(9); }
        }

        [DispId(10)]
        public Type T11
        {
            get { return TypeArgument(10); }
        }

        [DispId(11)]
        public Type T12
        {
            get { return TypeArgument(11); }
        }

        [DispId(12)]
        public Type T13
        {
            get { return TypeArgument(12); }
        }

        [DispId(13)]
        public Type T14
        {
            get { return TypeArgument(13); }
        }

        [DispId(14)]
        public Type T15
        {
            get { return TypeArgument(14); }
        }

        [DispId(15)]
        public Type T16
        {
            get { return TypeArgument(15); }
        }

        [DispId(16)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(17)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(18)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(19)]
        public void Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14, object arg15, object arg16)
        {
            InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14, arg15, arg16 });
        }

        [DispId(20)]
        public void Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14, ClrObject arg15, ClrObject arg16)
        {
            Invoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13, (object)arg14, (object)arg15, (object)arg16);
        }

        [DispId(21)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14, object arg15, object arg16, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14, arg15, arg16 }, callback, object_);
        }

        [DispId(22)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14, ClrObject arg15, ClrObject arg16, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13, (object)arg14, (object)arg15, (object)arg16, callback, (object)object_);
        }

        [DispId(23)]
        public void EndInvoke(System.IAsyncResult result)
        {
            EndInvokeCore(result);
        }

        [DispId(24)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(25)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(26)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(27)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(28)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(29)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(30)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(31)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(32)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(33)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(34)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(35)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(36)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(37)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(38)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericAction16));
        }

        [DispId(39)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(40)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(41)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
