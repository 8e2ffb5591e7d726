using System.Collections.Generic;
using System.Linq;
using System.Linq.Expressions;
using System.Reflection;

namespace VURurOrodozi.DynamicLinq.Parser
{
    // Member access, method calls, aggregates over collections and element access.
    public partial class ExpressionParser
    {
        private const BindingFlags MemberFlags =
            BindingFlags.Public | BindingFlags.DeclaredOnly | BindingFlags.IgnoreCase;

        private Expression ParseMemberAccess(System.Type type, Expression instance)
        {
            if (instance != null)
                type = instance.Type;
            int errorPos = _token.pos;
            string id = GetIdentifier();
            NextToken();
            if (_token.id == TokenId.OpenParen)
            {
                if (instance != null && type != typeof(string))
                {
                    System.Type enumerableType = FindGenericType(typeof(IEnumerable<>), type);
                    if (enumerableType != null)
                    {
                        System.Type elementType = enumerableType.GetGenericArguments()[0];
                        return ParseAggregate(instance, elementType, id, errorPos);
                    }
                }
                Expression[] args = ParseArgumentList();
                MethodBase mb;
                switch (FindMethod(type, id, instance == null, args, out mb))
                {
                    case 0:
                        throw ParseError(errorPos, ParserMessages.NoApplicableMethod, id, GetTypeName(type));
                    case 1:
                        var method = (MethodInfo)mb;
                        if (!IsMethodTypeAllowed(method.DeclaringType))
                            throw ParseError(errorPos, ParserMessages.MethodsAreInaccessible, GetTypeName(method.DeclaringType));
                        if (method.ReturnType == typeof(void))
                            throw ParseError(errorPos, ParserMessages.MethodIsVoid, id, GetTypeName(method.DeclaringType));
                        return Expression.Call(instance, method, args);
                    default:
                        throw ParseError(errorPos, ParserMessages.AmbiguousMethodInvocation, id, GetTypeName(type));
                }
            }
            MemberInfo member = FindPropertyOrField(type, id, instance == null);
            if (member == null)
                throw ParseError(errorPos, ParserMessages.UnknownPropertyOrField, id, GetTypeName(type));
            var property = member as PropertyInfo;
            return property != null
                ? Expression.Property(instance, property)
                : Expression.Field(instance, (FieldInfo)member);
        }

        private bool IsMethodTypeAllowed(System.Type declaringType)
        {
            return _allowedTypes.Contains(declaringType) || s_libraryMethodTypes.Contains(declaringType);
        }

        private Expression ParseAggregate(Expression instance, System.Type elementType, string methodName, int errorPos)
        {
            ParameterExpression outerIt = CurrentIt;
            ParameterExpression innerIt = Expression.Parameter(elementType, "");
            _itStack.Add(innerIt);
            Expression[] args;
            try
            {
                args = ParseArgumentList();
            }
            finally
            {
                _itStack.RemoveAt(_itStack.Count - 1);
            }
            MethodBase signature;
            if (FindAggregateSignature(elementType, methodName, args, out signature) != 1)
                throw ParseError(errorPos, ParserMessages.NoApplicableAggregate, methodName);
            System.Type[] typeArgs;
            if (signature.Name == "Min" || signature.Name == "Max")
                typeArgs = new[] { elementType, args[0].Type };
            else
                typeArgs = new[] { elementType };
            if (args.Length == 0)
                args = new[] { instance };
            else if (signature.Name == "Contains")
                args = new[] { instance, args[0] };
            else
                args = new[] { instance, Expression.Lambda(args[0], innerIt) };
            return Expression.Call(typeof(Enumerable), signature.Name, typeArgs, args);
        }

        // Contains takes the element itself, so of its signatures only the one of the element type can
        // build a call; the others stay for element types the table does not name.
        private int FindAggregateSignature(System.Type elementType, string methodName, Expression[] args,
                                           out MethodBase signature)
        {
            if (string.Equals(methodName, "Contains", System.StringComparison.OrdinalIgnoreCase))
            {
                MethodCandidate[] ofElement = MethodLevels(typeof(IEnumerableSignatures), methodName, false)[0]
                    .Where(m => m.Parameters.Length == 1 && m.Parameters[0].ParameterType == elementType)
                    .ToArray();
                if (ofElement.Length != 0)
                    return FindBestMethod(ofElement, args, out signature);
            }
            return FindMethod(typeof(IEnumerableSignatures), methodName, false, args, out signature);
        }

        private Expression ParseElementAccess(Expression expr)
        {
            int errorPos = _token.pos;
            ValidateToken(TokenId.OpenBracket, ParserMessages.OpenParenExpected);
            NextToken();
            Expression[] args = ParseArguments();
            ValidateToken(TokenId.CloseBracket, ParserMessages.CloseBracketOrCommaExpected);
            NextToken();
            if (expr.Type.IsArray)
            {
                if (expr.Type.GetArrayRank() != 1 || args.Length != 1)
                    throw ParseError(errorPos, ParserMessages.CannotIndexMultiDimArray);
                Expression index = PromoteExpression(args[0], typeof(int), true);
                if (index == null)
                    throw ParseError(errorPos, ParserMessages.InvalidIndex);
                return Expression.ArrayIndex(expr, index);
            }
            MethodBase mb;
            switch (FindIndexer(expr.Type, args, out mb))
            {
                case 0:
                    throw ParseError(errorPos, ParserMessages.NoApplicableIndexer, GetTypeName(expr.Type));
                case 1:
                    return Expression.Call(expr, (MethodInfo)mb, args);
                default:
                    throw ParseError(errorPos, ParserMessages.AmbiguousIndexerInvocation, GetTypeName(expr.Type));
            }
        }

        private static MemberInfo FindPropertyOrField(System.Type type, string memberName, bool staticAccess)
        {
            var key = new MethodLevelKey(type, memberName, staticAccess);
            MemberInfo member;
            if (!s_propertiesOrFields.TryGetValue(key, out member))
            {
                member = LookUpPropertyOrField(type, memberName, staticAccess);
                s_propertiesOrFields.TryAdd(key, member);
            }
            return member;
        }

        private static readonly System.Collections.Concurrent.ConcurrentDictionary<MethodLevelKey, MemberInfo>
            s_propertiesOrFields = new System.Collections.Concurrent.ConcurrentDictionary<MethodLevelKey, MemberInfo>();

        private static MemberInfo LookUpPropertyOrField(System.Type type, string memberName, bool staticAccess)
        {
            BindingFlags flags = MemberFlags | (staticAccess ? BindingFlags.Static : BindingFlags.Instance);
            foreach (System.Type t in SelfAndBaseTypes(type))
            {
                MemberInfo[] members = t.FindMembers(MemberTypes.Property | MemberTypes.Field, flags,
                                                     System.Type.FilterNameIgnoreCase, memberName);
                if (members.Length != 0)
                    return members[0];
            }
            return null;
        }

        private int FindMethod(System.Type type, string methodName, bool staticAccess, Expression[] args,
                               out MethodBase method)
        {
            foreach (MethodCandidate[] level in MethodLevels(type, methodName, staticAccess))
            {
                int count = FindBestMethod(level, args, out method);
                if (count != 0)
                    return count;
            }
            method = null;
            return 0;
        }

        // The methods of a name on a type and on each of its base types (or inherited interfaces), one
        // array per level, with their parameters. A type's members never change, so the lists are kept.
        private static MethodCandidate[][] MethodLevels(System.Type type, string methodName, bool staticAccess)
        {
            var key = new MethodLevelKey(type, methodName, staticAccess);
            MethodCandidate[][] levels;
            if (s_methodLevels.TryGetValue(key, out levels))
                return levels;
            BindingFlags flags = MemberFlags | (staticAccess ? BindingFlags.Static : BindingFlags.Instance);
            var list = new List<MethodCandidate[]>();
            foreach (System.Type t in SelfAndBaseTypes(type))
            {
                MemberInfo[] members = t.FindMembers(MemberTypes.Method, flags, System.Type.FilterNameIgnoreCase,
                                                     methodName);
                list.Add(members.Cast<MethodBase>().Select(m => new MethodCandidate(m)).ToArray());
            }
            levels = list.ToArray();
            s_methodLevels.TryAdd(key, levels);
            return levels;
        }

        private static readonly System.Collections.Concurrent.ConcurrentDictionary<MethodLevelKey, MethodCandidate[][]>
            s_methodLevels = new System.Collections.Concurrent.ConcurrentDictionary<MethodLevelKey, MethodCandidate[][]>();

        private struct MethodLevelKey : System.IEquatable<MethodLevelKey>
        {
            private readonly System.Type _type;
            private readonly string _name;
            private readonly bool _static;

            public MethodLevelKey(System.Type type, string name, bool isStatic)
            {
                _type = type;
                _name = name;
                _static = isStatic;
            }

            public bool Equals(MethodLevelKey other)
            {
                return _type == other._type && _static == other._static &&
                       string.Equals(_name, other._name, System.StringComparison.OrdinalIgnoreCase);
            }

            public override bool Equals(object obj)
            {
                return obj is MethodLevelKey && Equals((MethodLevelKey)obj);
            }

            public override int GetHashCode()
            {
                return _type.GetHashCode() ^ System.StringComparer.OrdinalIgnoreCase.GetHashCode(_name) ^ (_static ? 1 : 0);
            }
        }

        private int FindIndexer(System.Type type, Expression[] args, out MethodBase method)
        {
            foreach (System.Type t in SelfAndBaseTypes(type))
            {
                MemberInfo[] members = t.GetDefaultMembers();
                if (members.Length != 0)
                {
                    IEnumerable<MethodCandidate> getters = members.OfType<PropertyInfo>()
                        .Select(p => (MethodBase)p.GetGetMethod())
                        .Where(m => m != null)
                        .Select(m => new MethodCandidate(m));
                    int count = FindBestMethod(getters, args, out method);
                    if (count != 0)
                        return count;
                }
            }
            method = null;
            return 0;
        }

        private static IEnumerable<System.Type> SelfAndBaseTypes(System.Type type)
        {
            if (type.IsInterface)
            {
                var types = new List<System.Type>();
                AddInterface(types, type);
                return types;
            }
            return SelfAndBaseClasses(type);
        }

        private static IEnumerable<System.Type> SelfAndBaseClasses(System.Type type)
        {
            while (type != null)
            {
                yield return type;
                type = type.BaseType;
            }
        }

        private static void AddInterface(List<System.Type> types, System.Type type)
        {
            if (!types.Contains(type))
            {
                types.Add(type);
                foreach (System.Type t in type.GetInterfaces())
                    AddInterface(types, t);
            }
        }

        /// <summary>The constructed generic type (from the definition) that the type is or implements, or null.</summary>
        internal static System.Type FindGenericType(System.Type generic, System.Type type)
        {
            while (type != null && type != typeof(object))
            {
                if (type.IsGenericType && type.GetGenericTypeDefinition() == generic)
                    return type;
                if (generic.IsInterface)
                {
                    foreach (System.Type intfType in type.GetInterfaces())
                    {
                        System.Type found = FindGenericType(generic, intfType);
                        if (found != null)
                            return found;
                    }
                }
                type = type.BaseType;
            }
            return null;
        }
    }
}
