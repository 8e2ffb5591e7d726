using System.Globalization;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// VARIANT to .NET: the natural value of a VARIANT, and its value coerced to a parameter type with
    /// overflow checks. Failures raise <see cref="ArgumentConversionException"/> naming the VARIANT.
    /// </summary>
    internal static unsafe class VariantReader
    {
        /// <summary>
        /// The VARIANT that holds the value: itself, the one a VT_BYREF|VT_VARIANT points to, or a copy of a
        /// by-reference scalar in <paramref name="scratch"/> (which borrows, never owns, what it holds). The
        /// VARTYPE is checked before any pointer the VARIANT carries is followed.
        /// </summary>
        public static Variant* Dereference(Variant* v, Variant* scratch)
        {
            ushort type = v->vt;
            if (!VarTypeLayout.IsValid(type))
            {
                throw new ArgumentConversionException(HResults.DISP_E_BADVARTYPE, (System.IntPtr)v);
            }
            if ((type & VarType.ByRef) == 0)
            {
                return v;
            }
            ushort vt = (ushort)(type & ~VarType.ByRef);
            void* data = (void*)v->ptr;
            if (data == null)
            {
                throw new ArgumentConversionException(HResults.E_POINTER, (System.IntPtr)v);
            }
            if (vt == VarType.Variant)
            {
                Variant* inner = (Variant*)data;
                if (inner->vt == (VarType.ByRef | VarType.Variant) || !VarTypeLayout.IsValid(inner->vt))
                {
                    throw new ArgumentConversionException(HResults.DISP_E_BADVARTYPE, (System.IntPtr)v);
                }
                return Dereference(inner, scratch);
            }
            *scratch = default(Variant);
            if ((vt & VarType.Array) != 0)
            {
                scratch->ptr = *(System.IntPtr*)data;
            }
            else if (vt == VarType.Decimal)
            {
                // A DECIMAL overlays the whole first 16 bytes of a VARIANT.
                ((ulong*)scratch)[0] = ((ulong*)data)[0];
                ((ulong*)scratch)[1] = ((ulong*)data)[1];
            }
            else
            {
                // The value sits where a VARIANT keeps it (offset 8).
                switch (VarTypeLayout.Width(vt))
                {
                    case 1:
                        scratch->bVal = *(byte*)data;
                        break;
                    case 2:
                        scratch->uiVal = *(ushort*)data;
                        break;
                    case 4:
                        scratch->ulVal = *(uint*)data;
                        break;
                    case 8:
                        scratch->ullVal = *(ulong*)data;
                        break;
                    default:
                        throw new ArgumentConversionException(HResults.DISP_E_BADVARTYPE, (System.IntPtr)v);
                }
            }
            scratch->vt = vt;
            return scratch;
        }

        /// <summary>
        /// True when the bridge reads values of <paramref name="vt"/>: a valid VARTYPE whose base type is a
        /// scalar, text or interface type (VT_VARIANT only by reference), or an array of one.
        /// </summary>
        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.AggressiveInlining)]
        public static bool IsReadable(ushort vt)
        {
            // The scalars by value, the commonest case, without the table.
            if (vt <= VarType.UInt)
            {
                return vt != VarType.Variant && vt != 15;
            }
            return IsReadableComposite(vt);
        }

        private static bool IsReadableComposite(ushort vt)
        {
            if (!VarTypeLayout.IsValid(vt))
            {
                return false;
            }
            ushort baseType = (ushort)(vt & VarType.TypeMask);
            if ((vt & VarType.Array) != 0)
            {
                return SafeArrayMarshaller.IsElementType(baseType);
            }
            if (baseType == VarType.Variant)
            {
                return (vt & VarType.ByRef) != 0;
            }
            return baseType <= VarType.UInt;
        }

        /// <summary>True for a VT_ERROR DISP_E_PARAMNOTFOUND, the automation mark of an omitted argument.</summary>
        public static bool IsMissing(Variant* v)
        {
            return v->vt == VarType.Error && v->lVal == HResults.DISP_E_PARAMNOTFOUND;
        }

        /// <summary>The argument for parameter <paramref name="position"/> (left to right), or null when omitted.</summary>
        public static Variant* ArgumentAt(Variant* args, int count, int position)
        {
            if (position >= count)
            {
                return null;
            }
            Variant* v = args + (count - 1 - position);
            if (IsMissing(v))
            {
                return null;
            }
            if (v->vt == (VarType.ByRef | VarType.Variant) && v->ptr != System.IntPtr.Zero &&
                IsMissing((Variant*)v->ptr))
            {
                return null;
            }
            return v;
        }

        /// <summary>The natural .NET value of a VARIANT (design table, reverse direction).</summary>
        public static object ToObject(Variant* original)
        {
            Variant scratch;
            Variant* v = Dereference(original, &scratch);
            ushort vt = v->vt;
            if ((vt & VarType.Array) != 0)
            {
                return SafeArrayMarshaller.ToArray(v->ptr, (ushort)(vt & VarType.TypeMask), original);
            }
            switch (vt)
            {
                case VarType.Empty: return null;
                case VarType.Null: return System.DBNull.Value;
                case VarType.I1: return v->cVal;
                case VarType.UI1: return v->bVal;
                case VarType.I2: return v->iVal;
                case VarType.UI2: return v->uiVal;
                case VarType.I4:
                case VarType.Int: return v->lVal;
                case VarType.UI4:
                case VarType.UInt: return v->ulVal;
                case VarType.I8: return v->llVal;
                case VarType.UI8: return v->ullVal;
                case VarType.R4: return v->fltVal;
                case VarType.R8: return v->dblVal;
                case VarType.Bool: return v->iVal != 0;
                case VarType.Bstr: return BstrToString(v->ptr);
                case VarType.Date: return OleDateToDateTime(v->dblVal, original);
                case VarType.Decimal: return ReadDecimal(v, original);
                case VarType.Currency: return decimal.FromOACurrency(v->llVal);
                case VarType.Error:
                    return IsMissing(v) ? (object)System.Reflection.Missing.Value : v->lVal;
                case VarType.Dispatch:
                case VarType.Unknown: return ComBridge.ObjectForInterface(v->ptr);
                default:
                    throw new ArgumentConversionException(HResults.DISP_E_BADVARTYPE, (System.IntPtr)original);
            }
        }

        /// <summary>
        /// The texts that arrived last on this thread, by a cheap hash of their length and three characters:
        /// callers pass the same member and type names again and again, and handing out the same string
        /// saves the allocation and lets the lookups downstream match by reference. Each thread keeps its
        /// own table, so threads converting many different texts never contend for its slots.
        /// </summary>
        [System.ThreadStatic]
        private static string[] t_recentTexts;

        private const int RecentTextSlots = 256;
        private const int LongestRecentText = 64;

        public static string BstrToString(System.IntPtr bstr)
        {
            if (bstr == System.IntPtr.Zero)
            {
                return null;
            }
            // The length prefix in front of the text counts bytes; reading it saves a native call.
            char* text = (char*)bstr;
            int length = (int)(((uint*)bstr)[-1] >> 1);
            if (length == 0)
            {
                return string.Empty;
            }
            if (length > LongestRecentText)
            {
                return MakeString(text, length);
            }
            string[] recentTexts = t_recentTexts ?? (t_recentTexts = new string[RecentTextSlots]);
            int slot = (length * 31 + text[0] * 7 + text[length >> 1] * 3 + text[length - 1]) & (RecentTextSlots - 1);
            string recent = recentTexts[slot];
            if (recent != null && recent.Length == length && recent[length - 1] == text[length - 1] &&
                SameText(recent, text, length))
            {
                return recent;
            }
            string fresh = MakeString(text, length);
            recentTexts[slot] = fresh;
            return fresh;
        }

        /// <summary>
        /// A new string of the text: made by the runtime's native allocator, which under this runtime's
        /// configuration costs less than the managed string constructors.
        /// </summary>
        private static string MakeString(char* text, int length)
        {
            string made = NewString(text, length);
            if (made == null)
            {
                throw new System.OutOfMemoryException();
            }
            return made;
        }

        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.InternalCall)]
        private static extern string NewString(char* text, int length);

        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.InternalCall)]
        private static extern int ProcessLcid();

        private static CultureInfo s_processCulture;

        /// <summary>
        /// The culture of the automation layer's locale rule, which the native coercion of scalars uses too;
        /// the invariant culture when the platform has no data for it.
        /// </summary>
        private static CultureInfo ProcessCulture
        {
            get
            {
                CultureInfo culture = s_processCulture;
                if (culture == null)
                {
                    try
                    {
                        culture = CultureInfo.GetCultureInfo(ProcessLcid());
                    }
                    catch (System.ArgumentException)
                    {
                        culture = CultureInfo.InvariantCulture;
                    }
                    s_processCulture = culture;
                }
                return culture;
            }
        }

        private static bool SameText(string known, char* text, int length)
        {
            fixed (char* k = known)
            {
                // Four characters at a time, then the rest.
                int i = 0;
                for (; i + 4 <= length; i += 4)
                {
                    if (*(ulong*)(k + i) != *(ulong*)(text + i))
                    {
                        return false;
                    }
                }
                for (; i < length; i++)
                {
                    if (k[i] != text[i])
                    {
                        return false;
                    }
                }
            }
            return true;
        }

        public static System.DateTime OleDateToDateTime(double date, Variant* argument)
        {
            // OLE dates run from year 100 to 9999; outside that the value does not fit.
            if (!(date > -657435.0 && date < 2958466.0))
            {
                throw new ArgumentConversionException(HResults.DISP_E_OVERFLOW, (System.IntPtr)argument);
            }
            return System.DateTime.FromOADate(date);
        }

        public static decimal ReadDecimal(Variant* v, Variant* argument)
        {
            if (v->decimalScale > 28)
            {
                throw new ArgumentConversionException(HResults.DISP_E_OVERFLOW, (System.IntPtr)argument);
            }
            ulong lo = v->decimalLo64;
            return new decimal((int)(uint)lo, (int)(uint)(lo >> 32), (int)v->decimalHi32,
                               (v->decimalSign & 0x80) != 0, v->decimalScale);
        }

        /// <summary>
        /// Coerces a (dereferenced) VARIANT to <paramref name="vt"/> with the automation rules. The result
        /// is owned by the caller when <paramref name="vt"/> is VT_BSTR.
        /// </summary>
        private static Variant Coerce(Variant* v, ushort vt, Variant* argument)
        {
            Variant result = default(Variant);
            int hr;
            ushort sourceType = v->vt;
            if (sourceType == VarType.Dispatch || sourceType == VarType.Unknown)
            {
                // An object argument converts by its own value, not by the automation default property.
                object value = ToObject(v);
                Variant natural = default(Variant);
                if (value is System.IConvertible && !(value is string))
                {
                    VariantWriter.WriteObject(&natural, value);
                    hr = NativeMethods.VariantChangeType(&result, &natural, 0, vt);
                    NativeMethods.VariantClear(&natural);
                }
                else
                {
                    hr = HResults.DISP_E_TYPEMISMATCH;
                }
            }
            else if (sourceType == VarType.Null || (sourceType & VarType.Array) != 0)
            {
                hr = HResults.DISP_E_TYPEMISMATCH;
            }
            else
            {
                hr = NativeMethods.VariantChangeType(&result, v, 0, vt);
            }
            if (hr < 0)
            {
                throw new ArgumentConversionException(
                    hr == HResults.DISP_E_OVERFLOW ? hr : HResults.DISP_E_TYPEMISMATCH, (System.IntPtr)argument);
            }
            return result;
        }

        public static bool ToBoolean(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            return v->vt == VarType.Bool ? v->iVal != 0 : Coerce(v, VarType.Bool, a).iVal != 0;
        }

        public static sbyte ToSByte(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            return v->vt == VarType.I1 ? v->cVal : Coerce(v, VarType.I1, a).cVal;
        }

        public static byte ToByte(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            return v->vt == VarType.UI1 ? v->bVal : Coerce(v, VarType.UI1, a).bVal;
        }

        public static short ToInt16(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            return v->vt == VarType.I2 ? v->iVal : Coerce(v, VarType.I2, a).iVal;
        }

        public static ushort ToUInt16(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            return v->vt == VarType.UI2 ? v->uiVal : Coerce(v, VarType.UI2, a).uiVal;
        }

        public static int ToInt32(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            // An error code reaches an int as its SCODE.
            return v->vt == VarType.I4 || v->vt == VarType.Int || v->vt == VarType.Error
                ? v->lVal
                : Coerce(v, VarType.I4, a).lVal;
        }

        public static uint ToUInt32(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            return v->vt == VarType.UI4 || v->vt == VarType.UInt ? v->ulVal : Coerce(v, VarType.UI4, a).ulVal;
        }

        public static long ToInt64(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            return v->vt == VarType.I8 ? v->llVal : Coerce(v, VarType.I8, a).llVal;
        }

        public static ulong ToUInt64(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            return v->vt == VarType.UI8 ? v->ullVal : Coerce(v, VarType.UI8, a).ullVal;
        }

        public static float ToSingle(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            return v->vt == VarType.R4 ? v->fltVal : Coerce(v, VarType.R4, a).fltVal;
        }

        public static double ToDouble(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            return v->vt == VarType.R8 ? v->dblVal : Coerce(v, VarType.R8, a).dblVal;
        }

        public static decimal ToDecimal(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            if (v->vt == VarType.Decimal)
            {
                return ReadDecimal(v, a);
            }
            if (v->vt == VarType.Currency)
            {
                return decimal.FromOACurrency(v->llVal);
            }
            Variant d = Coerce(v, VarType.Decimal, a);
            return ReadDecimal(&d, a);
        }

        public static System.DateTime ToDateTime(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            double date = v->vt == VarType.Date ? v->dblVal : Coerce(v, VarType.Date, a).dblVal;
            return OleDateToDateTime(date, a);
        }

        public static char ToChar(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            if (v->vt == VarType.UI2)
            {
                return (char)v->uiVal;
            }
            if (v->vt == VarType.Bstr && v->ptr != System.IntPtr.Zero && NativeMethods.SysStringLen(v->ptr) == 1)
            {
                return *(char*)v->ptr;
            }
            return (char)Coerce(v, VarType.UI2, a).uiVal;
        }

        public static System.IntPtr ToIntPtr(Variant* a)
        {
            return new System.IntPtr(ToInt64(a));
        }

        public static System.UIntPtr ToUIntPtr(Variant* a)
        {
            return new System.UIntPtr(ToUInt64(a));
        }

        public static string ToStringValue(Variant* a)
        {
            Variant s;
            Variant* v = Dereference(a, &s);
            switch (v->vt)
            {
                case VarType.Bstr: return BstrToString(v->ptr);
                case VarType.Empty:
                case VarType.Null: return null;
            }
            Variant converted = Coerce(v, VarType.Bstr, a);
            try
            {
                return BstrToString(converted.ptr);
            }
            finally
            {
                NativeMethods.VariantClear(&converted);
            }
        }

        /// <summary>The argument as a value of <paramref name="type"/>, for parameter types without a reader of their own.</summary>
        public static object ToType(Variant* a, System.Type type)
        {
            if (type.IsByRef)
            {
                type = type.GetElementType();
            }
            if (type == typeof(object))
            {
                return ToObject(a);
            }
            System.Type nullableOf = System.Nullable.GetUnderlyingType(type);
            if (nullableOf != null)
            {
                Variant s;
                Variant* v = Dereference(a, &s);
                return v->vt == VarType.Empty || v->vt == VarType.Null ? null : ToType(a, nullableOf);
            }
            if (type.IsEnum)
            {
                Variant s;
                Variant* v = Dereference(a, &s);
                if (v->vt == VarType.Bstr)
                {
                    try
                    {
                        return System.Enum.Parse(type, BstrToString(v->ptr), true);
                    }
                    catch (System.ArgumentException)
                    {
                        throw new ArgumentConversionException(HResults.DISP_E_TYPEMISMATCH, (System.IntPtr)a);
                    }
                }
                return System.Enum.ToObject(type, ToType(a, System.Enum.GetUnderlyingType(type)));
            }
            switch (System.Type.GetTypeCode(type))
            {
                case System.TypeCode.Boolean: return ToBoolean(a);
                case System.TypeCode.Char: return ToChar(a);
                case System.TypeCode.SByte: return ToSByte(a);
                case System.TypeCode.Byte: return ToByte(a);
                case System.TypeCode.Int16: return ToInt16(a);
                case System.TypeCode.UInt16: return ToUInt16(a);
                case System.TypeCode.Int32: return ToInt32(a);
                case System.TypeCode.UInt32: return ToUInt32(a);
                case System.TypeCode.Int64: return ToInt64(a);
                case System.TypeCode.UInt64: return ToUInt64(a);
                case System.TypeCode.Single: return ToSingle(a);
                case System.TypeCode.Double: return ToDouble(a);
                case System.TypeCode.Decimal: return ToDecimal(a);
                case System.TypeCode.DateTime: return ToDateTime(a);
                case System.TypeCode.String: return ToStringValue(a);
            }
            if (type == typeof(System.IntPtr))
            {
                return ToIntPtr(a);
            }
            if (type == typeof(System.UIntPtr))
            {
                return ToUIntPtr(a);
            }
            object value = ToObject(a);
            if (value == null)
            {
                if (type.IsValueType)
                {
                    throw new ArgumentConversionException(HResults.DISP_E_TYPEMISMATCH, (System.IntPtr)a);
                }
                return null;
            }
            if (type.IsInstanceOfType(value))
            {
                return value;
            }
            if (value is System.DBNull && !type.IsValueType)
            {
                return null;
            }
            System.Array array = value as System.Array;
            if (array != null && type.IsArray && type.GetArrayRank() == array.Rank)
            {
                return ConvertArray(array, type.GetElementType(), a);
            }
            throw new ArgumentConversionException(HResults.DISP_E_TYPEMISMATCH, (System.IntPtr)a);
        }

        /// <summary>An array converted element by element, as when a VT_VARIANT array meets an int[] parameter.</summary>
        private static System.Array ConvertArray(System.Array source, System.Type elementType, Variant* argument)
        {
            int rank = source.Rank;
            int[] lengths = new int[rank];
            int[] lowerBounds = new int[rank];
            for (int d = 0; d < rank; d++)
            {
                lengths[d] = source.GetLength(d);
                lowerBounds[d] = source.GetLowerBound(d);
            }
            System.Array target = rank == 1 && lowerBounds[0] == 0
                ? System.Array.CreateInstance(elementType, lengths[0])
                : System.Array.CreateInstance(elementType, lengths, lowerBounds);
            foreach (int[] index in SafeArrayMarshaller.Indices(lengths, lowerBounds))
            {
                object element = source.GetValue(index);
                if (element != null && !elementType.IsInstanceOfType(element))
                {
                    try
                    {
                        element = System.Convert.ChangeType(element, elementType, ProcessCulture);
                    }
                    catch (System.OverflowException)
                    {
                        throw new ArgumentConversionException(HResults.DISP_E_OVERFLOW, (System.IntPtr)argument);
                    }
                    catch (System.Exception)
                    {
                        throw new ArgumentConversionException(HResults.DISP_E_TYPEMISMATCH, (System.IntPtr)argument);
                    }
                }
                target.SetValue(element, index);
            }
            return target;
        }
    }
}
