using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Forwards to the held Lazy<T> by name.

    /// <summary>Wrapper of a platform <see cref="System.Lazy{T}"/>.</summary>
    [ComVisible(true)]
    public class GenericLazy : GenericWrapperBase, IClrObject
    {
        private static readonly System.Type s_definition = typeof(System.Lazy<>);

        public GenericLazy(object genericObject)
            : base(genericObject, s_definition)
        {
        }

        public GenericLazy(Type t)
            : base(s_definition, new[] { t })
        {
        }

        public GenericLazy(GenericFunc valueFactory)
            : base(s_definition, new[] { FactoryType(valueFactory) }, valueFactory)
        {
        }

        public GenericLazy(Type t, bool isThreadSafe)
            : base(s_definition, new[] { t }, isThreadSafe)
        {
        }

        public GenericLazy(Type t, System.Threading.LazyThreadSafetyMode mode)
            : base(s_definition, new[] { t }, mode)
        {
        }

        public GenericLazy(GenericFunc valueFactory, bool isThreadSafe)
            : base(s_definition, new[] { FactoryType(valueFactory) }, valueFactory, isThreadSafe)
        {
        }

        public GenericLazy(GenericFunc valueFactory, System.Threading.LazyThreadSafetyMode mode)
            : base(s_definition, new[] { FactoryType(valueFactory) }, valueFactory, mode)
        {
        }

        private static Type FactoryType(GenericFunc valueFactory)
        {
            if (valueFactory == null)
                throw new System.ArgumentNullException("valueFactory");
            return valueFactory.T;
        }

        public static implicit operator GenericLazy(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new GenericLazy((object)clrObject);
        }

        public static implicit operator ClrObject(GenericLazy wrapper)
        {
            return wrapper == null ? null : wrapper._instance;
        }

        [DispId(0)]
        public Type T
        {
            get { return TypeArgument(0); }
        }

        [DispId(1)]
        public bool IsValueCreated
        {
            get { return (bool)Property("IsValueCreated"); }
        }

        [DispId(2)]
        public object Value
        {
            get { return Property("Value"); }
        }

        [DispId(3)]
        public ClrObject Value_
        {
            get { return ClrUtils.AsClrObject(Property("Value")); }
        }

        [DispId(4)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(5)]
        public override bool Equals(object obj)
        {
            return EqualsCore(obj);
        }

        [DispId(6)]
        public bool Equals(ClrObject obj)
        {
            return EqualsCore(obj);
        }

        [DispId(7)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(8)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(9)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericLazy));
        }

        [DispId(10)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(11)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(12)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
