using System.Collections.Generic;
using System.Reflection;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// The VARIANT to .NET conversion for one target type, in one place: how well a VARIANT of each
    /// VARTYPE fits the type (the cost overload selection ranks by) and the reader that turns it into a
    /// value (the one compiled invokers call). Both are derived from the same rules, so a VARTYPE fits
    /// exactly when the reader accepts values of it; whether one value converts (a text that is no number,
    /// a number out of range) is left to the reader.
    /// </summary>
    /// <remarks>
    /// Entries are made once per type and shared: <see cref="For"/>. A fit depends on the VARTYPE alone,
    /// except for VT_DISPATCH and VT_UNKNOWN, where it depends on the object's type
    /// (<see cref="FitObject"/>). An omitted argument (VT_ERROR DISP_E_PARAMNOTFOUND) is not a value: the
    /// callers take it out before asking.
    /// </remarks>
    internal sealed unsafe class ArgumentConversion
    {
        /// <summary>Costs, lowest best; a widening costs a little more the further it widens.</summary>
        public const int Exact = 0;
        public const int Widening = 10;
        public const int Related = 20;
        public const int Narrowing = 30;
        public const int AsObject = 40;
        public const int CrossKind = 50;
        public const int NoFit = -1;

        private enum Kind
        {
            Object,
            Primitive,
            Text,
            Character,
            Enumeration,
            Nullable,
            General,
        }

        // Base types 0 .. VT_UINT: every scalar the bridge reads.
        private const int ScalarTypes = VarType.UInt + 1;

        private static readonly Dictionary<System.Type, ArgumentConversion> s_entries =
            new Dictionary<System.Type, ArgumentConversion>();

        private readonly Kind m_kind;
        private readonly System.TypeCode m_code;
        private readonly ArgumentConversion m_inner;
        private readonly int[] m_scalarCosts = new int[ScalarTypes];
        private readonly int[] m_arrayCosts = new int[ScalarTypes];

        private ArgumentConversion(System.Type target)
        {
            Target = target;
            System.Type nullableOf = System.Nullable.GetUnderlyingType(target);
            if (target == typeof(object))
            {
                m_kind = Kind.Object;
            }
            else if (nullableOf != null)
            {
                m_kind = Kind.Nullable;
                m_inner = For(nullableOf);
            }
            else if (target.IsEnum)
            {
                m_kind = Kind.Enumeration;
                m_inner = For(System.Enum.GetUnderlyingType(target));
            }
            else if (target == typeof(string))
            {
                m_kind = Kind.Text;
            }
            else if (target == typeof(char))
            {
                m_kind = Kind.Character;
            }
            else if (target == typeof(System.IntPtr) || target == typeof(System.UIntPtr))
            {
                // Pointer-sized integers read as 64-bit integers.
                m_kind = Kind.Primitive;
                m_code = target == typeof(System.IntPtr) ? System.TypeCode.Int64 : System.TypeCode.UInt64;
            }
            else
            {
                System.TypeCode code = System.Type.GetTypeCode(target);
                m_kind = NumericRank(code) > 0 || code == System.TypeCode.Boolean || code == System.TypeCode.DateTime
                    ? Kind.Primitive
                    : Kind.General;
                m_code = code;
            }
            for (ushort vt = 0; vt < ScalarTypes; vt++)
            {
                m_scalarCosts[vt] = IsReadableScalar(vt) ? ScalarCost(vt) : NoFit;
                m_arrayCosts[vt] = SafeArrayMarshaller.IsElementType(vt) ? ArrayCost(vt) : NoFit;
            }
            Reader = ReaderOf(target);
        }

        /// <summary>The entry of <paramref name="type"/> (a by-reference type gives its element's).</summary>
        public static ArgumentConversion For(System.Type type)
        {
            if (type.IsByRef)
            {
                type = type.GetElementType();
            }
            lock (s_entries)
            {
                ArgumentConversion entry;
                if (!s_entries.TryGetValue(type, out entry))
                {
                    entry = new ArgumentConversion(type);
                    s_entries.Add(type, entry);
                }
                return entry;
            }
        }

        public System.Type Target { get; private set; }

        /// <summary>
        /// The typed reader <c>static T (Variant*)</c> of <see cref="VariantReader"/> that compiled invokers
        /// call; null when the target is read by <see cref="Read"/> (enumerations, nullables, arrays, other
        /// classes and structures).
        /// </summary>
        public MethodInfo Reader { get; private set; }

        /// <summary>The argument as a value of the target type (boxed); raises <see cref="ArgumentConversionException"/>.</summary>
        public object Read(Variant* argument)
        {
            return VariantReader.ToType(argument, Target);
        }

        /// <summary>
        /// The cost of a VARIANT of type <paramref name="vt"/> (by value: no VT_BYREF) for this target, or
        /// <see cref="NoFit"/>. For VT_DISPATCH and VT_UNKNOWN this is the cost of a null reference; an
        /// object's cost is <see cref="FitObject"/>.
        /// </summary>
        public int Fit(ushort vt)
        {
            if ((vt & VarType.Array) != 0)
            {
                int element = vt & VarType.TypeMask;
                return vt == (VarType.Array | element) && element < ScalarTypes ? m_arrayCosts[element] : NoFit;
            }
            if (vt == VarType.Dispatch || vt == VarType.Unknown)
            {
                return FitObject(null);
            }
            return vt < ScalarTypes ? m_scalarCosts[vt] : NoFit;
        }

        /// <summary>The cost of a dereferenced VARIANT: its type, and for an interface pointer the object behind it.</summary>
        public int Fit(Variant* v)
        {
            ushort vt = v->vt;
            if (vt == VarType.Dispatch || vt == VarType.Unknown)
            {
                return FitObject(ObjectTypeOf(v->ptr));
            }
            return Fit(vt);
        }

        /// <summary>
        /// The cost of an interface pointer to an object of type <paramref name="actual"/> (null for a null
        /// pointer; <see cref="ComObjectHolder"/> for a foreign object).
        /// </summary>
        public int FitObject(System.Type actual)
        {
            switch (m_kind)
            {
                case Kind.Object:
                    return AsObject;
                case Kind.Nullable:
                {
                    int inner = m_inner.FitObject(actual);
                    return inner < 0 ? NoFit : inner + 1;
                }
            }
            if (actual == null)
            {
                return Target.IsValueType ? NoFit : Related;
            }
            if (actual == Target)
            {
                return Exact;
            }
            if (Target.IsAssignableFrom(actual))
            {
                return Widening;
            }
            // The coercing readers take an object by its own value (not a default member).
            bool coerced = m_kind != Kind.General;
            return coerced && typeof(System.IConvertible).IsAssignableFrom(actual) ? CrossKind : NoFit;
        }

        /// <summary>The type of the object an interface pointer carries, as the readers see it.</summary>
        public static System.Type ObjectTypeOf(System.IntPtr pointer)
        {
            if (pointer == System.IntPtr.Zero)
            {
                return null;
            }
            object own = ComBridge.OwnObjectForInterface(pointer);
            return own != null ? own.GetType() : typeof(ComObjectHolder);
        }

        /// <summary>Scalars the readers handle: every base type up to VT_UINT except VT_VARIANT and 15.</summary>
        private static bool IsReadableScalar(ushort vt)
        {
            return vt < ScalarTypes && vt != VarType.Variant && vt != 15;
        }

        private int ScalarCost(ushort vt)
        {
            switch (m_kind)
            {
                case Kind.Object:
                    return AsObject;
                case Kind.Nullable:
                {
                    if (vt == VarType.Empty || vt == VarType.Null)
                    {
                        return Related;
                    }
                    int inner = m_inner.Fit(vt);
                    return inner < 0 ? NoFit : inner + 1;
                }
                case Kind.Enumeration:
                {
                    // A text is parsed as a member name; anything else becomes the underlying integer.
                    if (vt == VarType.Bstr)
                    {
                        return CrossKind;
                    }
                    int inner = m_inner.Fit(vt);
                    if (inner < 0)
                    {
                        return NoFit;
                    }
                    System.TypeCode source = NaturalCode(vt);
                    if (source == m_inner.m_code)
                    {
                        return Widening;
                    }
                    return NumericRank(source) > 0 && NumericRank(source) < 5 ? Narrowing : CrossKind;
                }
                case Kind.General:
                    return GeneralScalarCost(vt);
            }
            // The coercing readers: their own VARTYPE is read directly, any other scalar goes through
            // VariantChangeType, which refuses VT_NULL and VT_ERROR and takes VT_EMPTY as zero or empty.
            switch (vt)
            {
                case VarType.Empty:
                    return m_kind == Kind.Text ? Related : CrossKind;
                case VarType.Null:
                    // Text takes null for VT_NULL; the value types cannot.
                    return m_kind == Kind.Text ? Related : NoFit;
                case VarType.Error:
                    // An error code reaches an int parameter as its SCODE.
                    return m_kind == Kind.Primitive && m_code == System.TypeCode.Int32 ? Related : NoFit;
                case VarType.Dispatch:
                case VarType.Unknown:
                    return FitObject(null);
            }
            System.TypeCode natural = NaturalCode(vt);
            if (m_kind == Kind.Text)
            {
                return natural == System.TypeCode.String ? Exact : CrossKind;
            }
            if (m_kind == Kind.Character)
            {
                if (vt == VarType.UI2)
                {
                    return Exact;
                }
                if (vt == VarType.Bstr)
                {
                    // A one-character text is the character; longer ones are read as a number.
                    return Related;
                }
                return NumericRank(natural) > 0 ? Narrowing : CrossKind;
            }
            if (natural == m_code)
            {
                return Exact;
            }
            int targetRank = NumericRank(m_code);
            int naturalRank = NumericRank(natural);
            if (targetRank > 0 && naturalRank > 0)
            {
                bool widening = targetRank > naturalRank && !(IsUnsigned(m_code) && !IsUnsigned(natural));
                return widening ? Widening + (targetRank - naturalRank) : Narrowing;
            }
            // Text, dates and booleans become numbers and each other by the automation coercion rules.
            return CrossKind;
        }

        /// <summary>Classes and structures without a coercion: the VARIANT's natural value must be one.</summary>
        private int GeneralScalarCost(ushort vt)
        {
            switch (vt)
            {
                case VarType.Empty:
                    return Target.IsValueType ? NoFit : Related;
                case VarType.Null:
                    if (Target == typeof(System.DBNull))
                    {
                        return Exact;
                    }
                    return Target.IsValueType ? NoFit : Related;
                case VarType.Dispatch:
                case VarType.Unknown:
                    return FitObject(null);
            }
            System.Type natural = NaturalType(vt);
            if (natural == Target)
            {
                return Exact;
            }
            return natural != null && Target.IsAssignableFrom(natural) ? Widening : NoFit;
        }

        private int ArrayCost(ushort elementVt)
        {
            switch (m_kind)
            {
                case Kind.Object:
                    return AsObject;
                case Kind.Nullable:
                    return NoFit;
                case Kind.General:
                    break;
                default:
                    // The coercing readers refuse arrays.
                    return NoFit;
            }
            if (Target == typeof(System.Array))
            {
                return Widening;
            }
            if (Target.IsArray)
            {
                // Element by element when the element types differ.
                return SafeArrayMarshaller.ElementVarType(Target.GetElementType()) == elementVt ? Exact : Related;
            }
            return Target.IsAssignableFrom(typeof(System.Array)) ? Widening : NoFit;
        }

        /// <summary>The type of <see cref="VariantReader.ToObject"/>'s value for a scalar VARTYPE.</summary>
        internal static System.Type NaturalType(ushort vt)
        {
            switch (vt)
            {
                case VarType.I1: return typeof(sbyte);
                case VarType.UI1: return typeof(byte);
                case VarType.I2: return typeof(short);
                case VarType.UI2: return typeof(ushort);
                case VarType.I4:
                case VarType.Int:
                case VarType.Error: return typeof(int);
                case VarType.UI4:
                case VarType.UInt: return typeof(uint);
                case VarType.I8: return typeof(long);
                case VarType.UI8: return typeof(ulong);
                case VarType.R4: return typeof(float);
                case VarType.R8: return typeof(double);
                case VarType.Bool: return typeof(bool);
                case VarType.Bstr: return typeof(string);
                case VarType.Date: return typeof(System.DateTime);
                case VarType.Decimal:
                case VarType.Currency: return typeof(decimal);
                default: return null;
            }
        }

        private static System.TypeCode NaturalCode(ushort vt)
        {
            System.Type natural = vt == VarType.Error ? null : NaturalType(vt);
            return natural == null ? System.TypeCode.Empty : System.Type.GetTypeCode(natural);
        }

        private static int NumericRank(System.TypeCode code)
        {
            switch (code)
            {
                case System.TypeCode.SByte:
                case System.TypeCode.Byte: return 1;
                case System.TypeCode.Int16:
                case System.TypeCode.UInt16: return 2;
                case System.TypeCode.Int32:
                case System.TypeCode.UInt32: return 3;
                case System.TypeCode.Int64:
                case System.TypeCode.UInt64: return 4;
                case System.TypeCode.Single: return 5;
                case System.TypeCode.Double: return 6;
                case System.TypeCode.Decimal: return 7;
                default: return 0;
            }
        }

        private static bool IsUnsigned(System.TypeCode code)
        {
            return code == System.TypeCode.Byte || code == System.TypeCode.UInt16 ||
                   code == System.TypeCode.UInt32 || code == System.TypeCode.UInt64;
        }

        private static MethodInfo ReaderOf(System.Type target)
        {
            string name;
            if (target.IsEnum)
            {
                // Enumerations take the general path, which also accepts their names as text.
                return null;
            }
            if (target == typeof(object)) name = "ToObject";
            else if (target == typeof(string)) name = "ToStringValue";
            else if (target == typeof(System.IntPtr)) name = "ToIntPtr";
            else if (target == typeof(System.UIntPtr)) name = "ToUIntPtr";
            else
            {
                switch (System.Type.GetTypeCode(target))
                {
                    case System.TypeCode.Boolean: name = "ToBoolean"; break;
                    case System.TypeCode.Char: name = "ToChar"; break;
                    case System.TypeCode.SByte: name = "ToSByte"; break;
                    case System.TypeCode.Byte: name = "ToByte"; break;
                    case System.TypeCode.Int16: name = "ToInt16"; break;
                    case System.TypeCode.UInt16: name = "ToUInt16"; break;
                    case System.TypeCode.Int32: name = "ToInt32"; break;
                    case System.TypeCode.UInt32: name = "ToUInt32"; break;
                    case System.TypeCode.Int64: name = "ToInt64"; break;
                    case System.TypeCode.UInt64: name = "ToUInt64"; break;
                    case System.TypeCode.Single: name = "ToSingle"; break;
                    case System.TypeCode.Double: name = "ToDouble"; break;
                    case System.TypeCode.Decimal: name = "ToDecimal"; break;
                    case System.TypeCode.DateTime: name = "ToDateTime"; break;
                    default: return null;
                }
            }
            return typeof(VariantReader).GetMethod(name, BindingFlags.Static | BindingFlags.Public);
        }
    }
}
