using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Forwards to the held WeakReference<T> by name.

    /// <summary>Wrapper of a platform <see cref="System.WeakReference{T}"/>.</summary>
    [ComVisible(true)]
    public class GenericWeakReference : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.WeakReference<>);

        public GenericWeakReference(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public GenericWeakReference(Type t, object target)
            : base(s_definition, new[] { t }, target)
        {
        }

        public GenericWeakReference(Type t, ClrObject target)
            : base(s_definition, new[] { t }, (object)target)
        {
        }

        public GenericWeakReference(Type t, object target, bool trackResurrection)
            : base(s_definition, new[] { t }, target, trackResurrection)
        {
        }

        public GenericWeakReference(Type t, ClrObject target, bool trackResurrection)
            : base(s_definition, new[] { t }, (object)target, trackResurrection)
        {
        }

        public static implicit operator GenericWeakReference(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericWeakReference((object)clrObject);
        }

        public static implicit operator ClrObject(GenericWeakReference wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public bool TryGetTarget(out object target)
        {
            var arguments = new object[1];
            bool found = (bool)_instance.InvokeMethod("TryGetTarget", new TypeArray(new[] { TypeOf(0).MakeByRefType() }), arguments);
            target = arguments[0];
            return found;
        }

        [DispId(2)]
        public bool TryGetTarget(out ClrObject target)
        {
            object value;
            bool found = TryGetTarget(out value);
            target = ClrUtils.AsClrObject(value);
            return found;
        }

        [DispId(3)]
        public void SetTarget(object target)
        {
            Call("SetTarget", new[] { TypeOf(0) }, target);
        }

        [DispId(4)]
        public void SetTarget(ClrObject target)
        {
            SetTarget((object)target);
        }

        [DispId(5)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info, System.Runtime.Serialization.StreamingContext context)
        {
            Call("GetObjectData", new[] { typeof(System.Runtime.Serialization.SerializationInfo), typeof(System.Runtime.Serialization.StreamingContext) }, info, context);
        }

        [DispId(6)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(7)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(8)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(9)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(10)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(11)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return (System.Runtime.Serialization.ISerializable)_instance.Unwrap();
        }

        [DispId(12)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericWeakReference));
        }

        [DispId(13)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(14)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(15)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
