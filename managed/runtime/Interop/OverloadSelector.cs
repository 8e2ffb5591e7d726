namespace VURurOrodozi.Interop
{
    /// <summary>
    /// Chooses among callables sharing one dispatch identifier or name: the one whose parameters take the
    /// arguments with the least conversion; a tie goes to fewer parameters, then to the more derived member.
    /// </summary>
    internal static unsafe class OverloadSelector
    {
        // Costs per argument; a widening costs a little more the further it widens.
        private const int Exact = 0;
        private const int Widening = 10;
        private const int Related = 20;
        private const int Narrowing = 30;
        private const int AsObject = 40;
        private const int CrossKind = 50;
        private const int Impossible = -1;

        /// <summary>The best callable, or null; <paramref name="failure"/> then says why (count or type).</summary>
        public static DispatchCallable Select(DispatchCallable[] candidates, Variant* args, int count,
                                              out int failure, out int failedArgument)
        {
            DispatchCallable best = null;
            int bestScore = int.MaxValue;
            failure = HResults.DISP_E_BADPARAMCOUNT;
            failedArgument = -1;
            foreach (DispatchCallable candidate in candidates)
            {
                if (!candidate.AcceptsCount(count))
                {
                    continue;
                }
                int score = 0;
                int fixedCount = candidate.HasParamArray ? candidate.ParameterCount - 1 : candidate.ParameterCount;
                for (int position = 0; position < count && score >= 0; position++)
                {
                    if (position >= fixedCount)
                    {
                        score += AsObject;
                        continue;
                    }
                    Variant* argument = VariantReader.ArgumentAt(args, count, position);
                    if (argument == null)
                    {
                        if (position < candidate.RequiredCount)
                        {
                            score = Impossible;
                            if (failure != HResults.DISP_E_TYPEMISMATCH)
                            {
                                failure = HResults.DISP_E_PARAMNOTFOUND;
                                failedArgument = count - 1 - position;
                            }
                        }
                        continue;
                    }
                    int fit = Fit(argument, candidate.ParameterType(position));
                    if (fit < 0)
                    {
                        if (failure != HResults.DISP_E_TYPEMISMATCH)
                        {
                            failure = HResults.DISP_E_TYPEMISMATCH;
                            failedArgument = count - 1 - position;
                        }
                        score = Impossible;
                    }
                    else
                    {
                        score += fit;
                    }
                }
                if (score < 0)
                {
                    continue;
                }
                if (best == null || score < bestScore ||
                    (score == bestScore && IsBetterTie(candidate, best)))
                {
                    best = candidate;
                    bestScore = score;
                }
            }
            return best;
        }

        private static bool IsBetterTie(DispatchCallable candidate, DispatchCallable best)
        {
            if (candidate.ParameterCount != best.ParameterCount)
            {
                return candidate.ParameterCount < best.ParameterCount;
            }
            return candidate.Depth > best.Depth;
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

        private static System.TypeCode NaturalCode(ushort vt)
        {
            switch (vt)
            {
                case VarType.I1: return System.TypeCode.SByte;
                case VarType.UI1: return System.TypeCode.Byte;
                case VarType.I2: return System.TypeCode.Int16;
                case VarType.UI2: return System.TypeCode.UInt16;
                case VarType.I4:
                case VarType.Int: return System.TypeCode.Int32;
                case VarType.UI4:
                case VarType.UInt: return System.TypeCode.UInt32;
                case VarType.I8: return System.TypeCode.Int64;
                case VarType.UI8: return System.TypeCode.UInt64;
                case VarType.R4: return System.TypeCode.Single;
                case VarType.R8: return System.TypeCode.Double;
                case VarType.Decimal:
                case VarType.Currency: return System.TypeCode.Decimal;
                case VarType.Bool: return System.TypeCode.Boolean;
                case VarType.Bstr: return System.TypeCode.String;
                case VarType.Date: return System.TypeCode.DateTime;
                default: return System.TypeCode.Empty;
            }
        }

        /// <summary>How well an argument fits a parameter type; negative when it cannot.</summary>
        public static int Fit(Variant* argument, System.Type type)
        {
            Variant scratch;
            Variant* v;
            try
            {
                v = VariantReader.Dereference(argument, &scratch);
            }
            catch (ArgumentConversionException)
            {
                return Impossible;
            }
            ushort vt = v->vt;
            if (type == typeof(object))
            {
                return AsObject;
            }
            System.Type nullableOf = System.Nullable.GetUnderlyingType(type);
            if (nullableOf != null)
            {
                if (vt == VarType.Empty || vt == VarType.Null)
                {
                    return Related;
                }
                int inner = Fit(v, nullableOf);
                return inner < 0 ? inner : inner + 1;
            }
            switch (vt)
            {
                case VarType.Empty:
                    return type.IsValueType ? CrossKind : Related;
                case VarType.Null:
                    if (type == typeof(System.DBNull)) return Exact;
                    return type.IsValueType ? Impossible : Related;
                case VarType.Dispatch:
                case VarType.Unknown:
                    return FitObject(v->ptr, type);
                case VarType.Error:
                    return type == typeof(int) ? Related : Impossible;
            }
            if ((vt & VarType.Array) != 0)
            {
                if (type == typeof(System.Array)) return Widening;
                if (!type.IsArray) return Impossible;
                ushort elementVt = (ushort)(vt & VarType.TypeMask);
                return SafeArrayMarshaller.ElementVarType(type.GetElementType()) == elementVt ? Exact : Related;
            }
            if (type.IsEnum)
            {
                System.TypeCode underlying = System.Type.GetTypeCode(type);
                System.TypeCode source = NaturalCode(vt);
                if (source == underlying) return Widening;
                if (NumericRank(source) > 0 && NumericRank(source) < 5) return Narrowing;
                return vt == VarType.Bstr ? CrossKind : Impossible;
            }
            if (type == typeof(System.IntPtr) || type == typeof(System.UIntPtr))
            {
                if (vt == VarType.I8 || vt == VarType.UI8) return Exact;
                return vt == VarType.I4 || vt == VarType.UI4 || vt == VarType.I2 ? Widening : Impossible;
            }
            System.TypeCode target = System.Type.GetTypeCode(type);
            System.TypeCode natural = NaturalCode(vt);
            if (natural == System.TypeCode.Empty)
            {
                return Impossible;
            }
            if (target == natural)
            {
                return Exact;
            }
            if (target == System.TypeCode.Char)
            {
                if (vt == VarType.UI2) return Exact;
                if (vt == VarType.Bstr)
                {
                    return v->ptr != System.IntPtr.Zero && NativeMethods.SysStringLen(v->ptr) == 1 ? Related : Impossible;
                }
                return NumericRank(natural) > 0 && NumericRank(natural) < 5 ? Narrowing : Impossible;
            }
            int targetRank = NumericRank(target);
            int naturalRank = NumericRank(natural);
            if (targetRank > 0 && naturalRank > 0)
            {
                bool widening = targetRank > naturalRank && !(IsUnsigned(target) && !IsUnsigned(natural));
                return widening ? Widening + (targetRank - naturalRank) : Narrowing;
            }
            switch (target)
            {
                case System.TypeCode.String:
                case System.TypeCode.Boolean:
                case System.TypeCode.DateTime:
                    return CrossKind;
            }
            if (targetRank > 0)
            {
                // Text, dates and booleans become numbers by the automation coercion rules.
                return CrossKind;
            }
            return Impossible;
        }

        private static int FitObject(System.IntPtr pointer, System.Type type)
        {
            if (pointer == System.IntPtr.Zero)
            {
                return type.IsValueType ? Impossible : Related;
            }
            object own = ComBridge.OwnObjectForInterface(pointer);
            System.Type actual = own != null ? own.GetType() : typeof(ComObjectHolder);
            if (actual == type)
            {
                return Exact;
            }
            if (type.IsAssignableFrom(actual))
            {
                return Widening;
            }
            if (typeof(System.IConvertible).IsAssignableFrom(actual) && (type.IsPrimitive || type == typeof(string) ||
                                                                          type == typeof(decimal)))
            {
                return CrossKind;
            }
            return Impossible;
        }
    }
}
