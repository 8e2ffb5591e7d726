using System.Collections.Generic;
using System.Globalization;
using System.Linq;
using System.Linq.Expressions;
using System.Reflection;

namespace VURurOrodozi.DynamicLinq.Parser
{
    // Literals, compatibility of types, promotion and overload resolution. Numbers are read with the
    // invariant culture, so an expression means the same under every culture.
    public partial class ExpressionParser
    {
        private Expression ParseStringLiteral()
        {
            ValidateToken(TokenId.StringLiteral, ParserMessages.ExpressionExpected);
            char quote = _token.text[0];
            string s = _token.text.Substring(1, _token.text.Length - 2);
            string doubled = new string(quote, 2);
            s = s.Replace(doubled, quote.ToString());
            if (quote == '\'')
            {
                if (s.Length != 1)
                    throw ParseError(ParserMessages.InvalidCharacterLiteral);
                NextToken();
                return CreateLiteral(s[0], s);
            }
            NextToken();
            return CreateLiteral(s, s);
        }

        private Expression ParseIntegerLiteral()
        {
            ValidateToken(TokenId.IntegerLiteral, ParserMessages.ExpressionExpected);
            string text = _token.text;
            if (text[0] != '-')
            {
                ulong value;
                if (!ulong.TryParse(text, NumberStyles.None, CultureInfo.InvariantCulture, out value))
                    throw ParseError(ParserMessages.InvalidIntegerLiteral, text);
                NextToken();
                if (value <= int.MaxValue)
                    return CreateLiteral((int)value, text);
                if (value <= uint.MaxValue)
                    return CreateLiteral((uint)value, text);
                if (value <= long.MaxValue)
                    return CreateLiteral((long)value, text);
                return CreateLiteral(value, text);
            }
            long signedValue;
            if (!long.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out signedValue))
                throw ParseError(ParserMessages.InvalidIntegerLiteral, text);
            NextToken();
            if (signedValue >= int.MinValue && signedValue <= int.MaxValue)
                return CreateLiteral((int)signedValue, text);
            return CreateLiteral(signedValue, text);
        }

        private Expression ParseRealLiteral()
        {
            ValidateToken(TokenId.RealLiteral, ParserMessages.ExpressionExpected);
            string text = _token.text;
            object value = null;
            char last = text[text.Length - 1];
            if (last == 'F' || last == 'f')
            {
                float f;
                if (float.TryParse(text.Substring(0, text.Length - 1), RealStyles, CultureInfo.InvariantCulture, out f))
                    value = f;
            }
            else
            {
                double d;
                if (double.TryParse(text, RealStyles, CultureInfo.InvariantCulture, out d))
                    value = d;
            }
            if (value == null)
                throw ParseError(ParserMessages.InvalidRealLiteral, text);
            NextToken();
            return CreateLiteral(value, text);
        }

        private const NumberStyles RealStyles = NumberStyles.AllowLeadingSign | NumberStyles.AllowDecimalPoint |
                                                NumberStyles.AllowExponent;

        private Expression CreateLiteral(object value, string text)
        {
            ConstantExpression expr = Expression.Constant(value);
            _literals.Add(expr, text);
            return expr;
        }

        private Expression PromoteExpression(Expression expr, System.Type type, bool exact)
        {
            Expression promoted;
            bool convert;
            if (!TryPromote(expr, type, exact, out promoted, out convert))
                return null;
            return convert ? Expression.Convert(promoted, type) : promoted;
        }

        // Promotion without building the conversion it may need (building one can cost more than the
        // whole test, so overload resolution builds only the winner's): true when expr promotes to the
        // type; then promoted is the result, or the expression to convert when convert is set.
        private bool TryPromote(Expression expr, System.Type type, bool exact, out Expression promoted, out bool convert)
        {
            promoted = expr;
            convert = false;
            if (expr.Type == type)
                return true;
            var ce = expr as ConstantExpression;
            if (ce != null)
            {
                if (ce == s_nullLiteral)
                {
                    if (!type.IsValueType || IsNullableType(type))
                    {
                        promoted = Expression.Constant(null, type);
                        return true;
                    }
                }
                else
                {
                    string text;
                    if (_literals.TryGetValue(ce, out text))
                    {
                        System.Type target = GetNonNullableType(type);
                        object value = null;
                        switch (System.Type.GetTypeCode(ce.Type))
                        {
                            case System.TypeCode.Int32:
                            case System.TypeCode.UInt32:
                            case System.TypeCode.Int64:
                            case System.TypeCode.UInt64:
                                value = ParseNumber(text, target);
                                break;
                            case System.TypeCode.Double:
                                if (target == typeof(decimal))
                                    value = ParseNumber(text, target);
                                break;
                            case System.TypeCode.String:
                                value = ParseEnum(text, target);
                                break;
                        }
                        if (value != null)
                        {
                            promoted = Expression.Constant(value, type);
                            return true;
                        }
                    }
                }
            }
            if (IsCompatibleWith(expr.Type, type))
            {
                convert = type.IsValueType || exact;
                return true;
            }
            return false;
        }

        private static object ParseNumber(string text, System.Type type)
        {
            CultureInfo invariant = CultureInfo.InvariantCulture;
            const NumberStyles integer = NumberStyles.AllowLeadingSign;
            switch (System.Type.GetTypeCode(GetNonNullableType(type)))
            {
                case System.TypeCode.SByte:
                    sbyte sb;
                    if (sbyte.TryParse(text, integer, invariant, out sb))
                        return sb;
                    break;
                case System.TypeCode.Byte:
                    byte b;
                    if (byte.TryParse(text, integer, invariant, out b))
                        return b;
                    break;
                case System.TypeCode.Int16:
                    short s;
                    if (short.TryParse(text, integer, invariant, out s))
                        return s;
                    break;
                case System.TypeCode.UInt16:
                    ushort us;
                    if (ushort.TryParse(text, integer, invariant, out us))
                        return us;
                    break;
                case System.TypeCode.Int32:
                    int i;
                    if (int.TryParse(text, integer, invariant, out i))
                        return i;
                    break;
                case System.TypeCode.UInt32:
                    uint ui;
                    if (uint.TryParse(text, integer, invariant, out ui))
                        return ui;
                    break;
                case System.TypeCode.Int64:
                    long l;
                    if (long.TryParse(text, integer, invariant, out l))
                        return l;
                    break;
                case System.TypeCode.UInt64:
                    ulong ul;
                    if (ulong.TryParse(text, integer, invariant, out ul))
                        return ul;
                    break;
                case System.TypeCode.Single:
                    float f;
                    if (float.TryParse(text, RealStyles, invariant, out f))
                        return f;
                    break;
                case System.TypeCode.Double:
                    double d;
                    if (double.TryParse(text, RealStyles, invariant, out d))
                        return d;
                    break;
                case System.TypeCode.Decimal:
                    decimal m;
                    if (decimal.TryParse(text, RealStyles, invariant, out m))
                        return m;
                    break;
            }
            return null;
        }

        private static object ParseEnum(string name, System.Type type)
        {
            if (!type.IsEnum)
                return null;
            MemberInfo[] memberInfos = type.FindMembers(MemberTypes.Field,
                                                        BindingFlags.Public | BindingFlags.DeclaredOnly | BindingFlags.Static,
                                                        System.Type.FilterNameIgnoreCase, name);
            return memberInfos.Length != 0 ? ((FieldInfo)memberInfos[0]).GetValue(null) : null;
        }

        private static bool IsCompatibleWith(System.Type source, System.Type target)
        {
            if (source == target)
                return true;
            if (!target.IsValueType)
                return target.IsAssignableFrom(source);
            System.Type st = GetNonNullableType(source);
            System.Type tt = GetNonNullableType(target);
            if (st != source && tt == target)
                return false;
            System.TypeCode sc = st.IsEnum ? System.TypeCode.Object : System.Type.GetTypeCode(st);
            System.TypeCode tc = tt.IsEnum ? System.TypeCode.Object : System.Type.GetTypeCode(tt);
            if (st.IsEnum)
                sc = System.Type.GetTypeCode(System.Enum.GetUnderlyingType(st));
            switch (sc)
            {
                case System.TypeCode.SByte:
                    switch (tc)
                    {
                        case System.TypeCode.SByte:
                        case System.TypeCode.Int16:
                        case System.TypeCode.Int32:
                        case System.TypeCode.Int64:
                        case System.TypeCode.Single:
                        case System.TypeCode.Double:
                        case System.TypeCode.Decimal:
                            return true;
                    }
                    break;
                case System.TypeCode.Byte:
                    switch (tc)
                    {
                        case System.TypeCode.Byte:
                        case System.TypeCode.Int16:
                        case System.TypeCode.UInt16:
                        case System.TypeCode.Int32:
                        case System.TypeCode.UInt32:
                        case System.TypeCode.Int64:
                        case System.TypeCode.UInt64:
                        case System.TypeCode.Single:
                        case System.TypeCode.Double:
                        case System.TypeCode.Decimal:
                            return true;
                    }
                    break;
                case System.TypeCode.Int16:
                    switch (tc)
                    {
                        case System.TypeCode.Int16:
                        case System.TypeCode.Int32:
                        case System.TypeCode.Int64:
                        case System.TypeCode.Single:
                        case System.TypeCode.Double:
                        case System.TypeCode.Decimal:
                            return true;
                    }
                    break;
                case System.TypeCode.UInt16:
                    switch (tc)
                    {
                        case System.TypeCode.UInt16:
                        case System.TypeCode.Int32:
                        case System.TypeCode.UInt32:
                        case System.TypeCode.Int64:
                        case System.TypeCode.UInt64:
                        case System.TypeCode.Single:
                        case System.TypeCode.Double:
                        case System.TypeCode.Decimal:
                            return true;
                    }
                    break;
                case System.TypeCode.Int32:
                    switch (tc)
                    {
                        case System.TypeCode.Int32:
                        case System.TypeCode.Int64:
                        case System.TypeCode.Single:
                        case System.TypeCode.Double:
                        case System.TypeCode.Decimal:
                            return true;
                    }
                    break;
                case System.TypeCode.UInt32:
                    switch (tc)
                    {
                        case System.TypeCode.UInt32:
                        case System.TypeCode.Int64:
                        case System.TypeCode.UInt64:
                        case System.TypeCode.Single:
                        case System.TypeCode.Double:
                        case System.TypeCode.Decimal:
                            return true;
                    }
                    break;
                case System.TypeCode.Int64:
                    switch (tc)
                    {
                        case System.TypeCode.Int64:
                        case System.TypeCode.Single:
                        case System.TypeCode.Double:
                        case System.TypeCode.Decimal:
                            return true;
                    }
                    break;
                case System.TypeCode.UInt64:
                    switch (tc)
                    {
                        case System.TypeCode.UInt64:
                        case System.TypeCode.Single:
                        case System.TypeCode.Double:
                        case System.TypeCode.Decimal:
                            return true;
                    }
                    break;
                case System.TypeCode.Single:
                    switch (tc)
                    {
                        case System.TypeCode.Single:
                        case System.TypeCode.Double:
                            return true;
                    }
                    break;
                default:
                    if (st == tt)
                        return true;
                    break;
            }
            return false;
        }

        // A method or constructor with its parameters, read once.
        private sealed class MethodCandidate
        {
            public readonly MethodBase MethodBase;
            public readonly ParameterInfo[] Parameters;

            public MethodCandidate(MethodBase method)
            {
                MethodBase = method;
                Parameters = method.GetParameters();
            }
        }

        // An applicable candidate with the arguments promoted to its parameters.
        private sealed class MethodData
        {
            public MethodBase MethodBase;
            public ParameterInfo[] Parameters;
            public Expression[] Args;
            public bool[] Convert;
        }

        // The number of candidates left after resolution; with exactly one, the arguments are replaced by
        // its promoted forms. Applicable candidates of which none is better than all others are an
        // ambiguity, not a miss: their number is returned.
        private int FindBestMethod(IEnumerable<MethodBase> methods, Expression[] args, out MethodBase method)
        {
            return FindBestMethod(methods.Select(m => new MethodCandidate(m)).ToArray(), args, out method);
        }

        private int FindBestMethod(IEnumerable<MethodCandidate> methods, Expression[] args, out MethodBase method)
        {
            // A candidate whose parameter types are the argument types is better than every other
            // applicable one (at each position it is equal or better), so it is the result as it stands.
            foreach (MethodCandidate candidate in methods)
            {
                if (TakesExactly(candidate, args))
                {
                    method = candidate.MethodBase;
                    return 1;
                }
            }
            var applicableList = new List<MethodData>();
            foreach (MethodCandidate candidate in methods)
            {
                if (candidate.Parameters.Length != args.Length)
                    continue;
                var data = new MethodData { MethodBase = candidate.MethodBase, Parameters = candidate.Parameters };
                if (IsApplicable(data, args))
                    applicableList.Add(data);
            }
            MethodData[] applicable = applicableList.ToArray();
            MethodData[] best = applicable;
            if (applicable.Length > 1)
            {
                best = applicable.Where(m => applicable.All(n => m == n || IsBetterThan(args, m, n))).ToArray();
                if (best.Length == 0)
                    best = applicable;
            }
            if (best.Length == 1)
            {
                MethodData md = best[0];
                for (int i = 0; i < args.Length; i++)
                    args[i] = md.Convert[i] ? Expression.Convert(md.Args[i], md.Parameters[i].ParameterType) : md.Args[i];
                method = md.MethodBase;
            }
            else
            {
                method = null;
            }
            return best.Length;
        }

        private static bool TakesExactly(MethodCandidate candidate, Expression[] args)
        {
            if (candidate.Parameters.Length != args.Length)
                return false;
            for (int i = 0; i < args.Length; i++)
            {
                ParameterInfo pi = candidate.Parameters[i];
                if (pi.IsOut || pi.ParameterType != args[i].Type)
                    return false;
            }
            return true;
        }

        private bool IsApplicable(MethodData method, Expression[] args)
        {
            if (method.Parameters.Length != args.Length)
                return false;
            var promotedArgs = new Expression[args.Length];
            var convert = new bool[args.Length];
            for (int i = 0; i < args.Length; i++)
            {
                ParameterInfo pi = method.Parameters[i];
                if (pi.IsOut)
                    return false;
                if (!TryPromote(args[i], pi.ParameterType, false, out promotedArgs[i], out convert[i]))
                    return false;
            }
            method.Args = promotedArgs;
            method.Convert = convert;
            return true;
        }

        private static bool IsBetterThan(Expression[] args, MethodData m1, MethodData m2)
        {
            bool better = false;
            for (int i = 0; i < args.Length; i++)
            {
                int c = CompareConversions(args[i].Type, m1.Parameters[i].ParameterType, m2.Parameters[i].ParameterType);
                if (c < 0)
                    return false;
                if (c > 0)
                    better = true;
            }
            return better;
        }

        // 1 when the conversion of s to t1 is better, -1 when the one to t2 is, 0 when neither.
        private static int CompareConversions(System.Type s, System.Type t1, System.Type t2)
        {
            if (t1 == t2)
                return 0;
            if (s == t1)
                return 1;
            if (s == t2)
                return -1;
            bool t1t2 = IsCompatibleWith(t1, t2);
            bool t2t1 = IsCompatibleWith(t2, t1);
            if (t1t2 && !t2t1)
                return 1;
            if (t2t1 && !t1t2)
                return -1;
            if (IsSignedIntegralType(t1) && IsUnsignedIntegralType(t2))
                return 1;
            if (IsSignedIntegralType(t2) && IsUnsignedIntegralType(t1))
                return -1;
            return 0;
        }

        internal static bool IsNullableType(System.Type type)
        {
            return type.IsGenericType && type.GetGenericTypeDefinition() == typeof(System.Nullable<>);
        }

        internal static System.Type GetNonNullableType(System.Type type)
        {
            return IsNullableType(type) ? type.GetGenericArguments()[0] : type;
        }

        internal static string GetTypeName(System.Type type)
        {
            System.Type baseType = GetNonNullableType(type);
            string s = baseType.Name;
            if (type != baseType)
                s += '?';
            return s;
        }

        private static bool IsNumericType(System.Type type)
        {
            return GetNumericTypeKind(type) != 0;
        }

        private static bool IsSignedIntegralType(System.Type type)
        {
            return GetNumericTypeKind(type) == 2;
        }

        private static bool IsUnsignedIntegralType(System.Type type)
        {
            return GetNumericTypeKind(type) == 3;
        }

        private static int GetNumericTypeKind(System.Type type)
        {
            type = GetNonNullableType(type);
            if (type.IsEnum)
                return 0;
            switch (System.Type.GetTypeCode(type))
            {
                case System.TypeCode.Char:
                case System.TypeCode.Single:
                case System.TypeCode.Double:
                case System.TypeCode.Decimal:
                    return 1;
                case System.TypeCode.SByte:
                case System.TypeCode.Int16:
                case System.TypeCode.Int32:
                case System.TypeCode.Int64:
                    return 2;
                case System.TypeCode.Byte:
                case System.TypeCode.UInt16:
                case System.TypeCode.UInt32:
                case System.TypeCode.UInt64:
                    return 3;
                default:
                    return 0;
            }
        }

        private static bool IsEnumType(System.Type type)
        {
            return GetNonNullableType(type).IsEnum;
        }
    }
}
