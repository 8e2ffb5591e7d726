using System.Collections.Generic;
using System.Globalization;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// The universal late-bound handle on one .NET value: an instance (boxed values included) or, with no
    /// instance, a type whose static members are used the same way.
    /// </summary>
    /// <remarks>
    /// States: instance (m_object set), static-type (m_object null, m_type set), released (m_type null,
    /// after Dispose). The object takes no lock of its own except around its callback list; the wrapped
    /// object is no more thread-safe than its own type makes it.
    /// </remarks>
    [ComVisible(true)]
    [System.Serializable]
    public partial class ClrObject : System.MarshalByRefObject, IClrObject
    {
        private bool m_isOwner;
        private System.Type m_type;
        private object m_wrapObject;
        private object m_object;
        // The native object, the registered callbacks and the type arguments belong to this process:
        // a deserialized copy starts without them.
        [System.NonSerialized]
        private IntPtr m_unmanagedObject;
        [System.NonSerialized]
        private List<CallBackEntry> m_callBacks;
        [System.NonSerialized]
        private TypeArray m_genericTypes;

        [System.Runtime.Serialization.OnDeserialized]
        private void OnDeserialized(System.Runtime.Serialization.StreamingContext context)
        {
            m_callBacks = new List<CallBackEntry>();
        }

        /// <summary>The core constructor: stores the object as handed in, and unwrapped when asked.</summary>
        internal ClrObject(object rObject, bool unwrap)
        {
            if (rObject == null)
                throw new System.ArgumentException(ClrRes.sNullRuntimeObject);
            Initialise();
            m_wrapObject = rObject;
            m_object = unwrap ? ClrUtils.UnwrapObject(rObject) : rObject;
            if (m_object == null)
                throw new System.ArgumentException(ClrRes.sNullRuntimeObject);
            m_type = m_object.GetType();
        }

        public ClrObject(object rObject) : this(rObject, true) { }

        public ClrObject(string value) : this((object)value, false) { }

        public ClrObject(bool value) : this((object)value, false) { }

        public ClrObject(byte value) : this((object)value, false) { }

        public ClrObject(sbyte value) : this((object)value, false) { }

        public ClrObject(double value) : this((object)value, false) { }

        public ClrObject(float value) : this((object)value, false) { }

        public ClrObject(int value) : this((object)value, false) { }

        public ClrObject(uint value) : this((object)value, false) { }

        public ClrObject(long value) : this((object)value, false) { }

        public ClrObject(ulong value) : this((object)value, false) { }

        public ClrObject(short value) : this((object)value, false) { }

        public ClrObject(ushort value) : this((object)value, false) { }

        public ClrObject(System.DateTime value) : this((object)value, false) { }

        public ClrObject(char value) : this((object)value, false) { }

        public ClrObject(decimal value) : this((object)value, false) { }

        /// <summary>Wraps a new plain System.Object.</summary>
        public ClrObject() : this(new object(), false)
        {
            m_wrapObject = null;
        }

        /// <summary>A static-type object for the type; the pointer is reserved and ignored.</summary>
        internal ClrObject(System.Type staticType, System.IntPtr reserved)
        {
            if (staticType == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            Initialise();
            m_type = staticType;
        }

        /// <summary>Creates an instance of the type with the parameters (the platform picks the constructor).</summary>
        public ClrObject(Type type, ObjectArray parameters)
        {
            Initialise();
            m_type = type;
            if (m_type == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            if (m_type.IsGenericType)
                throw new System.ArgumentException(ClrRes.sTypeIsGeneric);
            m_object = CreateInstanceOf(m_type, parameters);
        }

        /// <summary>Creates an instance of the generic type constructed from the type arguments.</summary>
        public ClrObject(Type type, TypeArray genericTypes, ObjectArray parameters)
        {
            Initialise();
            m_type = type;
            m_genericTypes = genericTypes;
            if (m_type == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            if (m_type.IsGenericType)
                m_type = m_type.MakeGenericType(genericTypes == null ? new System.Type[0] : genericTypes.ToArray());
            m_object = CreateInstanceOf(m_type, parameters);
        }

        private void Initialise()
        {
            m_isOwner = true;
            m_callBacks = new List<CallBackEntry>();
        }

        private static object CreateInstanceOf(System.Type type, ObjectArray parameters)
        {
            try
            {
                if (parameters == null || parameters.Count == 0)
                    return System.Activator.CreateInstance(type);
                return System.Activator.CreateInstance(type, parameters.ToArray());
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        private const long LowestInterfacePointer = 0x10000;

        /// <summary>A static-type object for the type (ClrHost.CreateStaticObject).</summary>
        internal static ClrObject CreateStaticObject(System.Type staticType)
        {
            return new ClrObject(staticType, System.IntPtr.Zero);
        }

        /// <summary>
        /// The ClrObject for a native interface pointer that the caller holds; 0 gives null. The pointer is
        /// pointer-sized: a 64-bit value is used whole.
        /// </summary>
        internal static ClrObject GetObject(long oHandle)
        {
            if (oHandle == 0)
                return null;
            // A collector handle made by AsPointer is not an interface pointer; one of ours gives its
            // object. Values this small can never be interface pointers (the lowest pages are never
            // mapped), so anything else there is refused instead of being dereferenced.
            object handleTarget;
            if (IntPtr.TryResolveHandle(oHandle, out handleTarget))
                return ClrUtils.AsClrObject(handleTarget);
            if (oHandle < LowestInterfacePointer)
                throw new System.ArgumentException(string.Format(ClrRes.sInvalidObjectHandle, oHandle));
            object value = Interop.ComBridge.GetObjectForIUnknown(new System.IntPtr(oHandle));
            if (value == null)
                throw new System.ArgumentException(string.Format(ClrRes.sInvalidObjectHandle, oHandle));
            return ClrUtils.AsClrObject(value);
        }

        /// <summary>The type arguments given to the generic-instance constructor.</summary>
        internal TypeArray GenericTypes
        {
            get { return m_genericTypes; }
        }

        internal bool IsOwner
        {
            get { return m_isOwner; }
            set { m_isOwner = value; }
        }

        /// <summary>The wrapped object, without the static-type check.</summary>
        internal object WrappedObject
        {
            get { return m_object; }
        }

        /// <summary>The stored type (null once released).</summary>
        internal System.Type WrappedType
        {
            get { return m_type; }
        }

        /// <summary>The target of member calls: the object, or null for a static-type object.</summary>
        internal object Target
        {
            get { return m_object; }
        }

        [DispId(0)]
        public IntPtr UnManagedObject
        {
            get { return m_unmanagedObject; }
            set { m_unmanagedObject = value; }
        }

        [DispId(1)]
        public System.TypeCode TypeCode
        {
            get { return m_object == null || m_type == null ? System.TypeCode.Empty : System.Type.GetTypeCode(m_type); }
        }

        [DispId(2)]
        public bool IsStatic
        {
            get { return m_object == null && m_type != null; }
        }

        [DispId(3)]
        public bool IsGeneric
        {
            get { return RequireType().IsGenericType; }
        }

        [DispId(4)]
        public bool IsArray
        {
            get { return RequireType().IsArray; }
        }

        private System.Type RequireType()
        {
            if (m_type == null)
                throw new System.InvalidOperationException(ClrRes.sNullType);
            return m_type;
        }

        private void RefuseStatic()
        {
            if (m_object == null && m_type != null)
                throw new System.InvalidOperationException(ClrRes.sOperationNotAllowed);
        }

        [DispId(14)]
        public Type GetWrappedType()
        {
            return new Type(typeof(ClrObject));
        }

        [DispId(15)]
        public override bool Equals(object obj)
        {
            if (IsStatic)
            {
                object other = ClrUtils.UnwrapObject(obj);
                var otherType = other as System.Type;
                if (otherType == null && other is Type)
                    otherType = (Type)other;
                return otherType != null && otherType == m_type;
            }
            if (m_object == null)
                return false;
            return m_object.Equals(ClrUtils.UnwrapObject(obj));
        }

        [DispId(16)]
        public bool Equals(ClrObject obj)
        {
            if (IsStatic)
                return !object.ReferenceEquals(obj, null) && obj.IsStatic && obj.m_type == m_type;
            if (m_object == null)
                return false;
            return m_object.Equals(ClrUtils.UnwrapObject(obj));
        }

        [DispId(17)]
        public new bool Equals(object objA, object objB)
        {
            return object.Equals(ClrUtils.UnwrapObject(objA), ClrUtils.UnwrapObject(objB));
        }

        [DispId(18)]
        public bool Equals(ClrObject objA, ClrObject objB)
        {
            return Equals((object)objA, (object)objB);
        }

        [DispId(19)]
        public override int GetHashCode()
        {
            RefuseStatic();
            return m_object == null ? 0 : m_object.GetHashCode();
        }

        [DispId(20)]
        public new Type GetType()
        {
            return m_type == null ? null : new Type(m_type);
        }

        /// <summary>A shallow copy: same object, type, ownership and the same callback list instance.</summary>
        [DispId(21)]
        public ClrObject Clone()
        {
            return (ClrObject)MemberwiseClone();
        }

        [DispId(22)]
        public new bool ReferenceEquals(object objA, object objB)
        {
            return object.ReferenceEquals(ClrUtils.UnwrapObject(objA), ClrUtils.UnwrapObject(objB));
        }

        [DispId(23)]
        public bool ReferenceEquals(ClrObject objA, ClrObject objB)
        {
            return ReferenceEquals((object)objA, (object)objB);
        }

        [DispId(24)]
        public override string ToString()
        {
            if (IsStatic)
                return m_type.ToString();
            return AsString();
        }

        /// <summary>
        /// Drops the wrapped object when this object owns it and it is not a plain value, drops the type,
        /// and runs a full blocking collection. Registered event handlers stay attached.
        /// </summary>
        [DispId(25)]
        public void Dispose()
        {
            if (m_isOwner && TypeCode == System.TypeCode.Object)
                m_object = null;
            m_type = null;
            m_genericTypes = null;
            m_unmanagedObject = null;
            System.GC.Collect();
        }

        [DispId(26)]
        public bool IsObject()
        {
            return TypeCode == System.TypeCode.Object;
        }

        [DispId(27)]
        public bool IsInstanceOfType(object obj)
        {
            return RequireType().IsInstanceOfType(ClrUtils.UnwrapObject(obj));
        }

        [DispId(28)]
        public bool IsInstanceOfType(ClrObject obj)
        {
            return IsInstanceOfType((object)obj);
        }

        [DispId(29)]
        public bool IsClass()
        {
            return RequireType().IsClass;
        }

        [DispId(30)]
        public bool IsEnum()
        {
            return RequireType().IsEnum;
        }

        [DispId(31)]
        public bool IsValueType()
        {
            return RequireType().IsValueType;
        }

        private object RequireObjectForCast()
        {
            RefuseStatic();
            if (m_object == null)
                throw new System.InvalidOperationException(ClrRes.sObjNullReference);
            return m_object;
        }

        [DispId(32)]
        public object Cast(Type type)
        {
            return ClrUtils.Cast(RequireObjectForCast(), type);
        }

        [DispId(33)]
        public ClrObject Cast_(Type type)
        {
            return ClrUtils.AsClrObject(Cast(type));
        }

        [DispId(34)]
        public bool TryCast(Type type, out object result)
        {
            return ClrUtils.TryCast(RequireObjectForCast(), type, out result);
        }

        [DispId(35)]
        public bool TryCast(Type type, out ClrObject result)
        {
            object value;
            bool ok = TryCast(type, out value);
            result = ok ? ClrUtils.AsClrObject(value) : null;
            return ok;
        }

        [DispId(36)]
        public bool IsType(Type type)
        {
            object ignored;
            return TryCast(type, out ignored);
        }

        private object ValueForConversion()
        {
            RefuseStatic();
            return m_object;
        }

        [DispId(37)]
        public bool AsBoolean()
        {
            object v = ValueForConversion();
            return v is bool ? (bool)v : System.Convert.ToBoolean(v, CultureInfo.CurrentCulture);
        }

        [DispId(38)]
        public byte AsByte()
        {
            object v = ValueForConversion();
            return v is byte ? (byte)v : System.Convert.ToByte(v, CultureInfo.CurrentCulture);
        }

        [DispId(39)]
        public sbyte AsSByte()
        {
            object v = ValueForConversion();
            return v is sbyte ? (sbyte)v : System.Convert.ToSByte(v, CultureInfo.CurrentCulture);
        }

        /// <summary>The value as a character (automation carries it as an unsigned 16-bit number).</summary>
        [DispId(40)]
        public char AsChar()
        {
            object v = ValueForConversion();
            return v is char ? (char)v : System.Convert.ToChar(v, CultureInfo.CurrentCulture);
        }

        [DispId(41)]
        public decimal AsDecimal()
        {
            object v = ValueForConversion();
            return v is decimal ? (decimal)v : System.Convert.ToDecimal(v, CultureInfo.CurrentCulture);
        }

        [DispId(42)]
        public double AsDouble()
        {
            object v = ValueForConversion();
            return v is double ? (double)v : System.Convert.ToDouble(v, CultureInfo.CurrentCulture);
        }

        [DispId(43)]
        public float AsSingle()
        {
            object v = ValueForConversion();
            return v is float ? (float)v : System.Convert.ToSingle(v, CultureInfo.CurrentCulture);
        }

        [DispId(44)]
        public int AsInt32()
        {
            object v = ValueForConversion();
            return v is int ? (int)v : System.Convert.ToInt32(v, CultureInfo.CurrentCulture);
        }

        [DispId(45)]
        public uint AsUInt32()
        {
            object v = ValueForConversion();
            return v is uint ? (uint)v : System.Convert.ToUInt32(v, CultureInfo.CurrentCulture);
        }

        [DispId(46)]
        public long AsInt64()
        {
            object v = ValueForConversion();
            return v is long ? (long)v : System.Convert.ToInt64(v, CultureInfo.CurrentCulture);
        }

        [DispId(47)]
        public ulong AsUInt64()
        {
            object v = ValueForConversion();
            return v is ulong ? (ulong)v : System.Convert.ToUInt64(v, CultureInfo.CurrentCulture);
        }

        [DispId(48)]
        public object AsObject()
        {
            return m_object;
        }

        /// <summary>An IUnknown pointer of the wrapped object, carrying one reference for the caller.</summary>
        [DispId(49)]
        public long AsUnknown()
        {
            return InterfacePointer();
        }

        /// <summary>An IDispatch pointer of the wrapped object, carrying one reference for the caller.</summary>
        [DispId(50)]
        public long AsDispatch()
        {
            return InterfacePointer();
        }

        private long InterfacePointer()
        {
            RefuseStatic();
            if (m_object == null)
                throw new System.InvalidOperationException(ClrRes.sObjNullReference);
            return Interop.ComBridge.GetIDispatchForObject(m_object).ToInt64();
        }

        [DispId(51)]
        public short AsInt16()
        {
            object v = ValueForConversion();
            return v is short ? (short)v : System.Convert.ToInt16(v, CultureInfo.CurrentCulture);
        }

        [DispId(52)]
        public ushort AsUInt16()
        {
            object v = ValueForConversion();
            return v is ushort ? (ushort)v : System.Convert.ToUInt16(v, CultureInfo.CurrentCulture);
        }

        [DispId(53)]
        public string AsString()
        {
            object v = ValueForConversion();
            return v is string ? (string)v : System.Convert.ToString(v, CultureInfo.CurrentCulture);
        }

        /// <summary>
        /// A pointer wrapper for the wrapped object: numbers give their value, any other object a
        /// collector handle owned (and freed) by the wrapper.
        /// </summary>
        [DispId(54)]
        public IntPtr AsPointer()
        {
            RefuseStatic();
            return new IntPtr(m_object);
        }

        [DispId(55)]
        public int GetArrayLength()
        {
            var array = m_object as System.Array;
            return array == null ? 0 : array.Length;
        }

        private System.Array RequireArray()
        {
            RefuseStatic();
            if (m_type == null || !m_type.IsArray)
                throw new System.InvalidOperationException(ClrRes.sObjectNotArray);
            return (System.Array)m_object;
        }

        [DispId(56)]
        public object GetArrayElement(int Index)
        {
            return RequireArray().GetValue(Index);
        }

        [DispId(5600)]
        public ClrObject GetArrayElement_(int Index)
        {
            return ClrUtils.AsClrObject(GetArrayElement(Index));
        }

        [DispId(57)]
        public void SetArrayElement(int Index, object Value)
        {
            RequireArray().SetValue(ClrUtils.UnwrapObject(Value), Index);
        }

        [DispId(58)]
        public void SetArrayElement(int Index, ClrObject Value)
        {
            SetArrayElement(Index, (object)Value);
        }

        [DispId(59)]
        public Array AsArray()
        {
            return new Array(RequireArray());
        }

        [DispId(60)]
        public object Unwrap()
        {
            return m_object;
        }

        [DispId(61)]
        public object AsWrapObject()
        {
            return m_wrapObject ?? m_object;
        }

        /// <summary>Replaces the wrapped object; the object is then in the instance state.</summary>
        [DispId(62)]
        public void SetObject(object newObject)
        {
            if (newObject == null)
                throw new System.ArgumentException(ClrRes.sNullRuntimeObject);
            object unwrapped = ClrUtils.UnwrapObject(newObject);
            if (unwrapped == null)
                throw new System.ArgumentException(ClrRes.sNullRuntimeObject);
            m_wrapObject = newObject;
            m_object = unwrapped;
            m_type = unwrapped.GetType();
        }

        [DispId(63)]
        public void SetObject(ClrObject newObject)
        {
            SetObject((object)newObject);
        }

        [DispId(125)]
        public ClrObject AsClrObject()
        {
            return this;
        }

        [DispId(126)]
        public System.DateTime AsDateTime()
        {
            object v = ValueForConversion();
            if (v is System.DateTime)
                return (System.DateTime)v;
            if (v is double)
                return System.DateTime.FromOADate((double)v);
            return System.Convert.ToDateTime(v, CultureInfo.CurrentCulture);
        }

        /// <summary>The equality used inside the library: same instance, or the same wrapped reference.</summary>
        public static bool operator ==(ClrObject left, ClrObject right)
        {
            if (object.ReferenceEquals(left, right))
                return true;
            if (object.ReferenceEquals(left, null) || object.ReferenceEquals(right, null))
                return false;
            return object.ReferenceEquals(left.m_object, right.m_object);
        }

        public static bool operator !=(ClrObject left, ClrObject right)
        {
            return !(left == right);
        }
    }
}
