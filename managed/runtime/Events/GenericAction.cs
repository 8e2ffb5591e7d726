using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// Wrapper of a platform <see cref="System.Action{T}"/>: holds the delegate in a ClrObject with its
    /// type argument and reaches every member by name through dynamic invocation.
    /// </summary>
    /// <remarks>
    /// Numbers 6 to 9, 12, 20 and 22 (BeginInvoke, EndInvoke, GetObjectData, GetInvocationList,
    /// AsMulticastDelegate, AsISerializable) stay free until the wrappers those members hand out exist.
    /// </remarks>
    [ComVisible(true)]
    public class GenericAction : IClrObject
    {
        internal ClrObject _instance;
        internal Type _t;

        internal GenericAction(object genericObject, string paramName)
        {
            System.Type[] arguments = GenericWrapping.Check(genericObject, paramName, typeof(System.Action<>));
            _instance = GenericWrapping.Hold(genericObject);
            _t = new Type(arguments[0]);
        }

        public GenericAction(object genericObject)
            : this(ClrUtils.UnwrapObject(genericObject), "genericObject")
        {
        }

        /// <summary>A new action over T for the method entry <paramref name="method"/> on <paramref name="object_"/>.</summary>
        public GenericAction(Type t, object object_, IntPtr method)
        {
            _instance = GenericWrapping.CreateDelegate(typeof(System.Action<>), t, object_, method);
            _t = t;
        }

        public GenericAction(Type t, ClrObject object_, IntPtr method)
            : this(t, (object)object_, method)
        {
        }

        public static implicit operator GenericAction(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericAction(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericAction action)
        {
            return action == null ? null : action._instance;
        }

        [DispId(0)]
        public Type T
        {
            get { return _t; }
        }

        [DispId(1)]
        public System.Reflection.MethodInfo Method
        {
            get { return ClrUtils.Wrap<System.Reflection.MethodInfo>(_instance.GetPropertyValue("Method")); }
        }

        [DispId(2)]
        public object Target
        {
            get { return _instance.GetPropertyValue("Target"); }
        }

        [DispId(3)]
        public ClrObject Target_
        {
            get { return ClrUtils.AsClrObject(_instance.GetPropertyValue("Target")); }
        }

        [DispId(4)]
        public void Invoke(object obj)
        {
            _instance.InvokeMethod("Invoke", ClrUtils.CreateTypeArray(_t), new[] { ClrUtils.UnwrapObject(obj) });
        }

        [DispId(5)]
        public void Invoke(ClrObject obj)
        {
            Invoke((object)obj);
        }

        [DispId(10)]
        public override bool Equals(object obj)
        {
            return GenericWrapping.DelegateEquals(_instance, obj);
        }

        [DispId(11)]
        public bool Equals(ClrObject obj)
        {
            return GenericWrapping.DelegateEquals(_instance, obj);
        }

        [DispId(13)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(14)]
        public object DynamicInvoke(ObjectArray args)
        {
            return GenericWrapping.DynamicInvoke(_instance, args);
        }

        [DispId(15)]
        public ClrObject DynamicInvoke_(ObjectArray args)
        {
            return ClrUtils.AsClrObject(GenericWrapping.DynamicInvoke(_instance, args));
        }

        [DispId(16)]
        public object Clone()
        {
            return _instance.InvokeMethod("Clone");
        }

        [DispId(17)]
        public ClrObject Clone_()
        {
            return _instance.InvokeMethod_("Clone");
        }

        [DispId(18)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(19)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(21)]
        public ICloneable AsICloneable()
        {
            return new ICloneable((System.ICloneable)_instance.Unwrap());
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
}
