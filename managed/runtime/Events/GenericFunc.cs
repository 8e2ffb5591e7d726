using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // The wrappers of System.Func<T> ... System.Func<T1,...,T17>; their members forward to GenericDelegateBase.

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 1 type argument (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<>);

        internal GenericFunc(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc(Type t, object object_, IntPtr method)
            : base(s_definition, new[] { t }, object_, method)
        {
        }

        public GenericFunc(Type t, ClrObject object_, IntPtr method)
            : this(t, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc wrapper)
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
        public object Invoke()
        {
            return InvokeCore(ParameterTypes(), new object[0]);
        }

        [DispId(5)]
        public ClrObject Invoke_()
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(), new object[0]));
        }

        [DispId(6)]
        public System.IAsyncResult BeginInvoke(System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(), new object[0], callback, object_);
        }

        [DispId(7)]
        public System.IAsyncResult BeginInvoke(System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke(callback, (object)object_);
        }

        [DispId(8)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(9)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 2 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc2 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,>);

        internal GenericFunc2(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc2(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc2(Type t1, Type t2, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2 }, object_, method)
        {
        }

        public GenericFunc2(Type t1, Type t2, ClrObject object_, IntPtr method)
            : this(t1, t2, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc2(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc2(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc2 wrapper)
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
            return new Type(typeof(GenericFunc2));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 3 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc3 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,>);

        internal GenericFunc3(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc3(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc3(Type t1, Type t2, Type t3, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3 }, object_, method)
        {
        }

        public GenericFunc3(Type t1, Type t2, Type t3, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc3(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc3(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc3 wrapper)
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
        public object Invoke(object arg1, object arg2)
        {
            return InvokeCore(ParameterTypes(0, 1), new object[] { arg1, arg2 });
        }

        [DispId(7)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1), new object[] { arg1, arg2 }));
        }

        [DispId(8)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1), new object[] { arg1, arg2 }, callback, object_);
        }

        [DispId(9)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, callback, (object)object_);
        }

        [DispId(10)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(11)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc3));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 4 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc4 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,>);

        internal GenericFunc4(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc4(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc4(Type t1, Type t2, Type t3, Type t4, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4 }, object_, method)
        {
        }

        public GenericFunc4(Type t1, Type t2, Type t3, Type t4, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc4(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc4(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc4 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3)
        {
            return InvokeCore(ParameterTypes(0, 1, 2), new object[] { arg1, arg2, arg3 });
        }

        [DispId(8)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2), new object[] { arg1, arg2, arg3 }));
        }

        [DispId(9)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2), new object[] { arg1, arg2, arg3 }, callback, object_);
        }

        [DispId(10)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, callback, (object)object_);
        }

        [DispId(11)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(12)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc4));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 5 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc5 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,>);

        internal GenericFunc5(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc5(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc5(Type t1, Type t2, Type t3, Type t4, Type t5, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5 }, object_, method)
        {
        }

        public GenericFunc5(Type t1, Type t2, Type t3, Type t4, Type t5, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc5(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc5(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc5 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3), new object[] { arg1, arg2, arg3, arg4 });
        }

        [DispId(9)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3), new object[] { arg1, arg2, arg3, arg4 }));
        }

        [DispId(10)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3), new object[] { arg1, arg2, arg3, arg4 }, callback, object_);
        }

        [DispId(11)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, callback, (object)object_);
        }

        [DispId(12)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(13)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc5));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 6 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc6 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,>);

        internal GenericFunc6(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc6(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc6(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6 }, object_, method)
        {
        }

        public GenericFunc6(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc6(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc6(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc6 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4), new object[] { arg1, arg2, arg3, arg4, arg5 });
        }

        [DispId(10)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4), new object[] { arg1, arg2, arg3, arg4, arg5 }));
        }

        [DispId(11)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4), new object[] { arg1, arg2, arg3, arg4, arg5 }, callback, object_);
        }

        [DispId(12)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, callback, (object)object_);
        }

        [DispId(13)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(14)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc6));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 7 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc7 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,,>);

        internal GenericFunc7(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc7(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc7(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7 }, object_, method)
        {
        }

        public GenericFunc7(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc7(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc7(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc7 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5), new object[] { arg1, arg2, arg3, arg4, arg5, arg6 });
        }

        [DispId(11)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5), new object[] { arg1, arg2, arg3, arg4, arg5, arg6 }));
        }

        [DispId(12)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5), new object[] { arg1, arg2, arg3, arg4, arg5, arg6 }, callback, object_);
        }

        [DispId(13)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, callback, (object)object_);
        }

        [DispId(14)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(15)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc7));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 8 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc8 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,,,>);

        internal GenericFunc8(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc8(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc8(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8 }, object_, method)
        {
        }

        public GenericFunc8(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc8(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc8(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc8 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7 });
        }

        [DispId(12)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7 }));
        }

        [DispId(13)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7 }, callback, object_);
        }

        [DispId(14)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, callback, (object)object_);
        }

        [DispId(15)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(16)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc8));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 9 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc9 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,,,,>);

        internal GenericFunc9(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc9(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc9(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9 }, object_, method)
        {
        }

        public GenericFunc9(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc9(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc9(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc9 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8 });
        }

        [DispId(13)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8 }));
        }

        [DispId(14)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8 }, callback, object_);
        }

        [DispId(15)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, callback, (object)object_);
        }

        [DispId(16)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(17)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc9));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 10 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc10 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,,,,,>);

        internal GenericFunc10(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc10(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc10(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10 }, object_, method)
        {
        }

        public GenericFunc10(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc10(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc10(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc10 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9 });
        }

        [DispId(14)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9 }));
        }

        [DispId(15)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9 }, callback, object_);
        }

        [DispId(16)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, callback, (object)object_);
        }

        [DispId(17)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(18)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc10));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 11 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc11 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,,,,,,>);

        internal GenericFunc11(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc11(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc11(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11 }, object_, method)
        {
        }

        public GenericFunc11(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc11(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc11(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc11 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10 });
        }

        [DispId(15)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10 }));
        }

        [DispId(16)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10 }, callback, object_);
        }

        [DispId(17)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, callback, (object)object_);
        }

        [DispId(18)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(19)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc11));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 12 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc12 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,,,,,,,>);

        internal GenericFunc12(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc12(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc12(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12 }, object_, method)
        {
        }

        public GenericFunc12(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc12(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc12(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc12 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11 });
        }

        [DispId(16)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11 }));
        }

        [DispId(17)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11 }, callback, object_);
        }

        [DispId(18)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, callback, (object)object_);
        }

        [DispId(19)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(20)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc12));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 13 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc13 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,,,,,,,,>);

        internal GenericFunc13(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc13(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc13(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13 }, object_, method)
        {
        }

        public GenericFunc13(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc13(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc13(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc13 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12 });
        }

        [DispId(17)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12 }));
        }

        [DispId(18)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12 }, callback, object_);
        }

        [DispId(19)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, callback, (object)object_);
        }

        [DispId(20)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(21)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc13));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 14 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc14 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,,,,,,,,,>);

        internal GenericFunc14(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc14(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc14(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14 }, object_, method)
        {
        }

        public GenericFunc14(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc14(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc14(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc14 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13 });
        }

        [DispId(18)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13 }));
        }

        [DispId(19)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13 }, callback, object_);
        }

        [DispId(20)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13, callback, (object)object_);
        }

        [DispId(21)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(22)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc14));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 15 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc15 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,,,,,,,,,,>);

        internal GenericFunc15(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc15(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc15(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, Type t15, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15 }, object_, method)
        {
        }

        public GenericFunc15(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, Type t15, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc15(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc15(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc15 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14 });
        }

        [DispId(19)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14 }));
        }

        [DispId(20)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14 }, callback, object_);
        }

        [DispId(21)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13, (object)arg14, callback, (object)object_);
        }

        [DispId(22)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(23)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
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
            return new Type(typeof(GenericFunc15));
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

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 16 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc16 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,,,,,,,,,,,>);

        internal GenericFunc16(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc16(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc16(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, Type t15, Type t16, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16 }, object_, method)
        {
        }

        public GenericFunc16(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, Type t15, Type t16, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc16(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc16(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc16 wrapper)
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
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14, object arg15)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14, arg15 });
        }

        [DispId(20)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14, ClrObject arg15)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14, arg15 }));
        }

        [DispId(21)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14, object arg15, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14, arg15 }, callback, object_);
        }

        [DispId(22)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14, ClrObject arg15, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13, (object)arg14, (object)arg15, callback, (object)object_);
        }

        [DispId(23)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(24)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
        }

        [DispId(25)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(26)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(27)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(28)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(29)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(30)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(31)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(32)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(33)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(34)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(35)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(36)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(37)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(38)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(39)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericFunc16));
        }

        [DispId(40)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(41)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(42)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }

    /// <summary>Wrapper of a platform <see cref="System.Func{TResult}"/> with 17 type arguments (the last is the result type).</summary>
    [ComVisible(true)]
    public class GenericFunc17 : GenericDelegateBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Func<,,,,,,,,,,,,,,,,>);

        internal GenericFunc17(object genericObject, string paramName)
            : base(genericObject, paramName, s_definition)
        {
        }

        public GenericFunc17(object genericObject)
            : this(Unwrapped(genericObject), "genericObject")
        {
        }

        /// <summary>A new delegate for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericFunc17(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, Type t15, Type t16, Type t17, object object_, IntPtr method)
            : base(s_definition, new[] { t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16, t17 }, object_, method)
        {
        }

        public GenericFunc17(Type t1, Type t2, Type t3, Type t4, Type t5, Type t6, Type t7, Type t8, Type t9, Type t10, Type t11, Type t12, Type t13, Type t14, Type t15, Type t16, Type t17, ClrObject object_, IntPtr method)
            : this(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16, t17, (object)object_, method)
        {
        }

        public static implicit operator GenericFunc17(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericFunc17(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericFunc17 wrapper)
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
        public Type T17
        {
            get { return TypeArgument(16); }
        }

        [DispId(17)]
        public System.Reflection.MethodInfo Method
        {
            get { return MethodCore(); }
        }

        [DispId(18)]
        public object Target
        {
            get { return TargetCore(); }
        }

        [DispId(19)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(TargetCore()); }
        }

        [DispId(20)]
        public object Invoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14, object arg15, object arg16)
        {
            return InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14, arg15, arg16 });
        }

        [DispId(21)]
        public ClrObject Invoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14, ClrObject arg15, ClrObject arg16)
        {
            return ClrUtils.AsClrObject(InvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14, arg15, arg16 }));
        }

        [DispId(22)]
        public System.IAsyncResult BeginInvoke(object arg1, object arg2, object arg3, object arg4, object arg5, object arg6, object arg7, object arg8, object arg9, object arg10, object arg11, object arg12, object arg13, object arg14, object arg15, object arg16, System.AsyncCallback callback, object object_)
        {
            return BeginInvokeCore(ParameterTypes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), new object[] { arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12, arg13, arg14, arg15, arg16 }, callback, object_);
        }

        [DispId(23)]
        public System.IAsyncResult BeginInvoke(ClrObject arg1, ClrObject arg2, ClrObject arg3, ClrObject arg4, ClrObject arg5, ClrObject arg6, ClrObject arg7, ClrObject arg8, ClrObject arg9, ClrObject arg10, ClrObject arg11, ClrObject arg12, ClrObject arg13, ClrObject arg14, ClrObject arg15, ClrObject arg16, System.AsyncCallback callback, ClrObject object_)
        {
            return BeginInvoke((object)arg1, (object)arg2, (object)arg3, (object)arg4, (object)arg5, (object)arg6, (object)arg7, (object)arg8, (object)arg9, (object)arg10, (object)arg11, (object)arg12, (object)arg13, (object)arg14, (object)arg15, (object)arg16, callback, (object)object_);
        }

        [DispId(24)]
        public object EndInvoke(System.IAsyncResult result)
        {
            return EndInvokeCore(result);
        }

        [DispId(25)]
        public ClrObject EndInvoke_(System.IAsyncResult result)
        {
            return ClrUtils.AsClrObject(EndInvokeCore(result));
        }

        [DispId(26)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            GetObjectDataCore(info, context);
        }

        [DispId(27)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(28)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(29)]
        public System.Delegate[] GetInvocationList()
        {
            return GetInvocationListCore();
        }

        [DispId(30)]
        public override int GetHashCode()
        {
            return GetHashCodeCore();
        }

        [DispId(31)]
        public object DynamicInvoke(ObjectArray args)
        {
            return DynamicInvokeCore(args);
        }

        [DispId(32)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(DynamicInvokeCore(args));
        }

        [DispId(33)]
        public object Clone()
        {
            return CloneCore();
        }

        [DispId(34)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(CloneCore());
        }

        [DispId(35)]
        public override string ToString()
        {
            return ToStringCore();
        }

        [DispId(36)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(37)]
        public System.MulticastDelegate AsMulticastDelegate()
        {
            return AsMulticastDelegateCore();
        }

        [DispId(38)]
        public ICloneable AsICloneable()
        {
            return AsICloneableCore();
        }

        [DispId(39)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return AsISerializableCore();
        }

        [DispId(40)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericFunc17));
        }

        [DispId(41)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(42)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(43)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
