using System.Collections.Concurrent;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Text;
using System.Threading;

namespace VURurOrodozi.Common
{
    /// <summary>
    /// Member binding: lookup of fields, properties, methods and events by name and optional parameter
    /// types, the bindings of calls by name, the preparation of argument lists, and the compiled invokers
    /// that make the calls.
    /// </summary>
    internal static partial class MemberBinder
    {
        /// <summary>A lookup request: kind, type, name as given and the parameter types (null entries allowed).</summary>
        private sealed class MemberKey : System.IEquatable<MemberKey>
        {
            private readonly int m_kind;
            private readonly System.Type m_type;
            private readonly string m_name;
            private readonly System.Type[] m_types;
            private readonly int m_hash;

            internal MemberKey(int kind, System.Type type, string name, System.Type[] types)
            {
                m_kind = kind;
                m_type = type;
                m_name = name;
                m_types = types;
                int hash = kind * 31 + type.GetHashCode();
                hash = hash * 31 + System.StringComparer.Ordinal.GetHashCode(name);
                if (m_types != null)
                {
                    foreach (System.Type t in m_types)
                        hash = hash * 31 + (t == null ? 17 : t.GetHashCode());
                }
                m_hash = hash;
            }

            public bool Equals(MemberKey other)
            {
                if (other == null || other.m_hash != m_hash || other.m_kind != m_kind || other.m_type != m_type ||
                    !string.Equals(other.m_name, m_name, System.StringComparison.Ordinal))
                    return false;
                if (m_types == null || other.m_types == null)
                    return m_types == other.m_types;
                if (m_types.Length != other.m_types.Length)
                    return false;
                for (int i = 0; i < m_types.Length; i++)
                {
                    if (m_types[i] != other.m_types[i])
                        return false;
                }
                return true;
            }

            public override bool Equals(object obj)
            {
                return Equals(obj as MemberKey);
            }

            public override int GetHashCode()
            {
                return m_hash;
            }
        }

        private const int MethodLookup = 1;
        private const int PropertyLookup = 2;
        private const int FieldLookup = 3;
        private const int EventLookup = 4;

        // A type's members never change, so a lookup's answer (a member or none) is a fixed fact.
        private static readonly ConcurrentDictionary<MemberKey, MemberInfo> s_members =
            new ConcurrentDictionary<MemberKey, MemberInfo>();

        internal const string sNulInMemberName = "A member name cannot contain a NUL character: \"{0}\"";

        /// <summary>
        /// Refuses a member name with an embedded NUL. No .NET member has one, yet the platform's own
        /// lookups stop reading at it, so "Append\0X" would bind Append on some paths and on none on others.
        /// </summary>
        internal static void RequireValidMemberName(string name)
        {
            if (name != null && name.IndexOf('\0') >= 0)
                throw new System.ArgumentException(string.Format(sNulInMemberName, name.Replace("\0", "\\0")));
        }

        internal static bool NameMatches(string memberName, string name)
        {
            return string.Compare(memberName, name, true, CultureInfo.CurrentCulture) == 0;
        }

        private static bool HasTypes(System.Type[] types)
        {
            return types != null && types.Length > 0;
        }

        // The finders as delegates made once: a method group would make a new delegate on every lookup.
        private static readonly System.Func<System.Type, string, System.Type[], MethodInfo> s_findMethod = FindMethod;
        private static readonly System.Func<System.Type, string, System.Type[], PropertyInfo> s_findProperty = FindProperty;
        private static readonly System.Func<System.Type, string, System.Type[], FieldInfo> s_findField =
            (type, name, types) => FirstNamed(type.GetFields(), name);
        private static readonly System.Func<System.Type, string, System.Type[], EventInfo> s_findEvent =
            (type, name, types) => FirstNamed(type.GetEvents(), name);

        /// <summary>
        /// A lookup answered from the cache, or found once and remembered (no member is an answer too).
        /// The remembered key holds its own copy of the type list, which the caller may change later.
        /// </summary>
        private static T Lookup<T>(int kind, System.Type type, string name, System.Type[] types,
                                   System.Func<System.Type, string, System.Type[], T> find) where T : MemberInfo
        {
            var key = new MemberKey(kind, type, name, HasTypes(types) ? types : null);
            MemberInfo cached;
            if (s_members.TryGetValue(key, out cached))
                return (T)cached;
            RequireValidMemberName(name);
            T found = find(type, name, types);
            s_members.TryAdd(new MemberKey(kind, type, name, HasTypes(types) ? (System.Type[])types.Clone() : null), found);
            return found;
        }

        /// <summary>The first member whose name matches, ignoring case; null when none does.</summary>
        private static T FirstNamed<T>(T[] members, string name) where T : MemberInfo
        {
            foreach (T member in members)
            {
                if (NameMatches(member.Name, name))
                    return member;
            }
            return null;
        }

        /// <summary>The method by name and optional parameter types (null entries: unresolved generic delegates).</summary>
        internal static MethodInfo GetMethod(System.Type type, string name, System.Type[] types)
        {
            if (type == null || name == null)
                return null;
            // Repeated calls from one thread usually ask the same question with the same (shared,
            // unchangeable) resolved type list; answering them from the last lookup skips the hashing.
            LastMethodLookup last = t_lastMethodLookup;
            if (last != null && last.Type == type && ReferenceEquals(last.Types, types) && last.Name == name)
                return last.Method;
            MethodInfo found = Lookup(MethodLookup, type, name, types, s_findMethod);
            if (types == null || TypeResolver.IsSharedTypeList(types))
                t_lastMethodLookup = new LastMethodLookup { Type = type, Name = name, Types = types, Method = found };
            return found;
        }

        private sealed class LastMethodLookup
        {
            internal System.Type Type;
            internal string Name;
            internal System.Type[] Types;
            internal MethodInfo Method;
        }

        [System.ThreadStatic]
        private static LastMethodLookup t_lastMethodLookup;

        private static MethodInfo FindMethod(System.Type type, string name, System.Type[] types)
        {
            MethodInfo[] methods = type.GetMethods();
            if (!HasTypes(types))
            {
                MethodInfo only = null;
                int count = 0;
                foreach (MethodInfo m in methods)
                {
                    if (NameMatches(m.Name, name))
                    {
                        only = m;
                        count++;
                    }
                }
                if (count == 1)
                    return only;
                foreach (MethodInfo m in methods)
                {
                    if (NameMatches(m.Name, name) && m.GetParameters().Length == 0)
                        return m;
                }
                return null;
            }
            if (System.Array.IndexOf(types, null) < 0)
            {
                try
                {
                    MethodInfo platform = type.GetMethod(name, types);
                    if (platform != null)
                        return platform;
                }
                catch (System.Exception)
                {
                }
            }
            int sameName = 0;
            foreach (MethodInfo m in methods)
            {
                if (NameMatches(m.Name, name))
                    sameName++;
            }
            foreach (MethodInfo m in methods)
            {
                if (!NameMatches(m.Name, name) || m.IsGenericMethodDefinition)
                    continue;
                if (ParametersMatch(m.GetParameters(), types, sameName == 1))
                    return m;
            }
            return null;
        }

        /// <summary>
        /// Exact parameter types; a null given type matches a delegate parameter, and any parameter when
        /// the method is the only one of its name.
        /// </summary>
        private static bool ParametersMatch(ParameterInfo[] parameters, System.Type[] types, bool onlyCandidate)
        {
            if (parameters.Length != types.Length)
                return false;
            for (int i = 0; i < types.Length; i++)
            {
                System.Type given = types[i];
                System.Type parameter = parameters[i].ParameterType;
                if (given == null)
                {
                    if (!onlyCandidate && !TypeResolver.IsDelegate(parameter))
                        return false;
                }
                else if (given != parameter)
                {
                    return false;
                }
            }
            return true;
        }

        /// <summary>The property by name and optional index-parameter types.</summary>
        internal static PropertyInfo GetProperty(System.Type type, string name, System.Type[] types)
        {
            if (type == null || name == null)
                return null;
            return Lookup(PropertyLookup, type, name, types, s_findProperty);
        }

        private static PropertyInfo FindProperty(System.Type type, string name, System.Type[] types)
        {
            PropertyInfo[] properties = type.GetProperties();
            if (!HasTypes(types))
                return FirstNamed(properties, name);
            if (System.Array.IndexOf(types, null) < 0)
            {
                try
                {
                    PropertyInfo platform = type.GetProperty(name, types);
                    if (platform != null)
                        return platform;
                }
                catch (System.Exception)
                {
                }
            }
            foreach (PropertyInfo p in properties)
            {
                if (!NameMatches(p.Name, name))
                    continue;
                ParameterInfo[] index = p.GetIndexParameters();
                if (index.Length != types.Length)
                    continue;
                bool equal = true;
                for (int i = 0; i < index.Length && equal; i++)
                    equal = index[i].ParameterType == types[i];
                if (equal)
                    return p;
            }
            return null;
        }

        /// <summary>The first field whose name matches, ignoring case.</summary>
        internal static FieldInfo GetField(System.Type type, string name)
        {
            if (type == null || name == null)
                return null;
            return Lookup(FieldLookup, type, name, null, s_findField);
        }

        /// <summary>The first event whose name matches, ignoring case.</summary>
        internal static EventInfo GetEvent(System.Type type, string name)
        {
            if (type == null || name == null)
                return null;
            return Lookup(EventLookup, type, name, null, s_findEvent);
        }

        /// <summary>The "{0} cannot be found: {1}" error, with the candidates' signatures on the lines after it.</summary>
        internal static System.Exception MemberNotFound(string kind, string name, System.Type type)
        {
            var message = new StringBuilder(string.Format(ClrRes.sReflectionErrMsg, kind, name));
            if (type != null)
            {
                foreach (MemberInfo member in type.GetMembers())
                {
                    if (NameMatches(member.Name, name))
                        message.Append('\n').Append("  ").Append(member.ToString());
                }
            }
            return new System.MissingMemberException(message.ToString());
        }

        /// <summary>
        /// A by-name call resolved once: the type, the name and type-name list as asked, the types and the
        /// method they resolved to, the method's facts and how each argument is prepared. Never changed
        /// once made, so any thread may use it; it holds while no assembly has loaded since it was made.
        /// </summary>
        internal sealed class MethodBinding
        {
            internal readonly System.Type Type;
            internal readonly string Name;
            internal readonly string TypeNames;
            internal readonly int Generation;
            internal readonly System.Type[] Types;
            internal readonly MethodInfo Method;
            internal readonly InvokerEntry Facts;

            // Per given type: the type its argument is prepared for (by-reference marks removed; null:
            // left as it is) and how; null when no types were given.
            internal readonly System.Type[] ArgumentTargets;
            internal readonly ArgumentKind[] ArgumentKinds;

            internal MethodBinding(System.Type type, string name, string typeNames, int generation,
                                   System.Type[] types, MethodInfo method)
            {
                Type = type;
                Name = name;
                TypeNames = typeNames;
                Generation = generation;
                Types = types;
                Method = method;
                Facts = MethodFacts(method);
                if (!HasTypes(types))
                    return;
                System.Type[] parameters = Facts.ParameterTypes;
                ArgumentTargets = new System.Type[types.Length];
                ArgumentKinds = new ArgumentKind[types.Length];
                for (int i = 0; i < types.Length; i++)
                {
                    System.Type target = types[i] ?? (i < parameters.Length ? parameters[i] : null);
                    if (target == null)
                        continue;
                    if (target.IsByRef)
                        target = target.GetElementType();
                    ArgumentTargets[i] = target;
                    ArgumentKinds[i] = KindOf(target);
                }
            }

            /// <summary>
            /// Whether the binding answers this call: the same type and strings (the same instances
            /// mostly, as the bridge hands out repeated texts; else compared by content).
            /// </summary>
            internal bool Matches(System.Type type, string name, string typeNames)
            {
                return ReferenceEquals(Type, type) && (ReferenceEquals(Name, name) || string.Equals(Name, name)) &&
                       (ReferenceEquals(TypeNames, typeNames) || string.Equals(TypeNames, typeNames)) &&
                       Generation == TypeResolver.AssemblyGeneration;
            }
        }

        // Bindings of recent calls from every object and thread, one per slot by a cheap hash; a race or
        // a collision only costs a fresh resolution.
        private const int BindingSlots = 1024;
        private static readonly MethodBinding[] s_bindings = new MethodBinding[BindingSlots];

        private static int BindingSlot(System.Type type, string name, string typeNames)
        {
            int hash = RuntimeHelpers.GetHashCode(type) * 31 + CheapHash(name);
            return (hash * 31 + CheapHash(typeNames)) & (BindingSlots - 1);
        }

        private static int CheapHash(string text)
        {
            if (text == null)
                return 0;
            int length = text.Length;
            if (length == 0)
                return 1;
            return length * 31 + text[0] * 7 + text[length >> 1] * 3 + text[length - 1];
        }

        /// <summary>
        /// The binding of a call of the method by name with a type-name list (unresolved generic names
        /// left null), as <see cref="TypeResolver.ResolveTypeNames"/> and <see cref="GetMethod"/> give it: from the recent
        /// calls, or resolved now with their errors (the type-name list is resolved first). A binding made
        /// of a list with an unresolved element is not kept.
        /// </summary>
        internal static MethodBinding BindMethod(System.Type type, string name, string typeNames)
        {
            int slot = type == null ? 0 : BindingSlot(type, name, typeNames);
            MethodBinding binding = type == null ? null : Volatile.Read(ref s_bindings[slot]);
            if (binding != null && binding.Matches(type, name, typeNames))
                return binding;
            RequireValidMemberName(name);
            int generation = TypeResolver.AssemblyGeneration;
            System.Type[] types = TypeResolver.ResolveTypeNames(typeNames, true);
            if (type == null)
                throw new System.InvalidOperationException(ClrRes.sNullType);
            MethodInfo method = GetMethod(type, name, types);
            if (method == null)
                throw MemberNotFound("MethodInfo", name, type);
            binding = new MethodBinding(type, name, typeNames, generation, types, method);
            if (types == null || System.Array.IndexOf(types, null) < 0)
                Volatile.Write(ref s_bindings[slot], binding);
            return binding;
        }

        /// <summary>The binding of one call of a method already found; it is not kept for later calls.</summary>
        internal static MethodBinding BindFoundMethod(System.Type type, string name, System.Type[] types, MethodInfo method)
        {
            return new MethodBinding(type, name, null, TypeResolver.AssemblyGeneration, types, method);
        }

        /// <summary>Whether the binding may answer later calls: its type-name list resolved completely.</summary>
        internal static bool IsReusable(MethodBinding binding)
        {
            return binding.Types == null || System.Array.IndexOf(binding.Types, null) < 0;
        }

        /// <summary>
        /// <see cref="GetMethodParameterTypedObjectArray"/> for a bound call: the same preparation, with
        /// the parameter facts taken from the binding; arguments already of their inbuilt type stay.
        /// </summary>
        internal static void PrepareArguments(MethodBinding binding, ObjectArray objectArray, ClrObject targetObject)
        {
            System.Type[] targets = binding.ArgumentTargets;
            if (objectArray == null || targets == null)
                return;
            object[] values = objectArray.ToArray();
            if (values == null || !ReferenceEquals(values.GetType(), typeof(object[])))
                return;
            int count = System.Math.Min(values.Length, targets.Length);
            ArgumentKind[] kinds = binding.ArgumentKinds;
            for (int i = 0; i < count; i++)
            {
                object e = values[i];
                System.Type target = targets[i];
                if (e == null || target == null)
                    continue;
                ArgumentKind kind = kinds[i];
                if (kind == ArgumentKind.Inbuilt && ReferenceEquals(e.GetType(), target))
                    continue;
                values[i] = PrepareArgument(e, target, kind, targetObject, binding.Method);
            }
        }

        /// <summary>
        /// Prepares the argument list in place for the parameter types (a null given type takes the
        /// method's parameter type): delegates from function pointers, enumerations, values of the
        /// inbuilt types, arrays of a parameter's element type, and unwrapped nested lists.
        /// </summary>
        internal static ObjectArray GetMethodParameterTypedObjectArray(ObjectArray objectArray, System.Type[] elementTypes,
                                                                       ClrObject targetObject, MethodBase method)
        {
            if (objectArray == null || !HasTypes(elementTypes))
                return objectArray;
            object[] values = objectArray.ToArray();
            if (values == null || values.GetType() != typeof(object[]))
                return objectArray;
            System.Type[] parameters = null;
            for (int i = 0; i < values.Length; i++)
            {
                object e = values[i];
                if (e == null)
                    continue;
                if (i >= elementTypes.Length)
                    break;
                System.Type target = elementTypes[i];
                if (target == null && method != null)
                {
                    if (parameters == null)
                        parameters = ParameterTypesOf(method);
                    if (i < parameters.Length)
                        target = parameters[i];
                }
                if (target == null)
                    continue;
                if (target.IsByRef)
                    target = target.GetElementType();
                values[i] = PrepareArgument(e, target, KindOf(target), targetObject, method);
            }
            return objectArray;
        }

        private static System.Type[] ParameterTypesOf(MethodBase method)
        {
            var info = method as MethodInfo;
            if (info != null)
                return MethodFacts(info).ParameterTypes;
            ParameterInfo[] parameters = method.GetParameters();
            var types = new System.Type[parameters.Length];
            for (int i = 0; i < parameters.Length; i++)
                types[i] = parameters[i].ParameterType;
            return types;
        }

        /// <summary>How an argument is prepared for a parameter type; fixed per type.</summary>
        internal enum ArgumentKind
        {
            Delegate,
            Enumeration,
            Inbuilt,
            TypedArray,
            Other,
        }

        private static readonly ConcurrentDictionary<System.Type, ArgumentKind> s_argumentKinds =
            new ConcurrentDictionary<System.Type, ArgumentKind>();

        private static ArgumentKind KindOf(System.Type target)
        {
            ArgumentKind kind;
            if (s_argumentKinds.TryGetValue(target, out kind))
                return kind;
            if (TypeResolver.IsDelegate(target))
                kind = ArgumentKind.Delegate;
            else if (target.IsEnum)
                kind = ArgumentKind.Enumeration;
            else if (TypeResolver.IsInbuiltType(target))
                kind = ArgumentKind.Inbuilt;
            else if (target.IsArray && target.GetElementType() != typeof(object) && target.GetElementType() != typeof(ClrObject))
                kind = ArgumentKind.TypedArray;
            else
                kind = ArgumentKind.Other;
            s_argumentKinds.TryAdd(target, kind);
            return kind;
        }

        private static object PrepareArgument(object e, System.Type target, ArgumentKind kind, ClrObject targetObject,
                                              MethodBase method)
        {
            if (kind == ArgumentKind.Inbuilt && e.GetType() == target)
                return e;
            if (kind == ArgumentKind.Delegate)
            {
                object unwrapped = ClrUtils.UnwrapObject(e);
                if (unwrapped is System.Delegate)
                    return unwrapped;
                return ClrObject.CreateCallbackDelegate(targetObject, target, PointerValue(e), method == null ? null : method.Name);
            }
            object result;
            if (kind == ArgumentKind.Enumeration && ClrUtils.TryEnumObject(ClrUtils.UnwrapObject(e), target, out result))
                return result;
            if (kind == ArgumentKind.Inbuilt || kind == ArgumentKind.Enumeration)
                return e.GetType() == target ? e : ClrUtils.WrapObject(e, target);
            object[] plain = e is ObjectArray ? ((ObjectArray)e).ToArray() : e as object[];
            if (kind == ArgumentKind.TypedArray && plain != null && e.GetType() != target)
            {
                System.Type element = target.GetElementType();
                System.Array converted = System.Array.CreateInstance(element, plain.Length);
                for (int j = 0; j < plain.Length; j++)
                    converted.SetValue(ClrUtils.WrapObject(plain[j], element), j);
                return converted;
            }
            if (plain != null)
            {
                for (int j = 0; j < plain.Length; j++)
                    plain[j] = ClrUtils.UnwrapObject(plain[j]);
                return plain;
            }
            return e;
        }

        /// <summary>A function pointer given as a pointer wrapper, a native integer or a 32- or 64-bit integer.</summary>
        private static System.IntPtr PointerValue(object e)
        {
            var pointer = e as IntPtr;
            if (pointer != null)
                return pointer.ToIntPtr();
            object u = ClrUtils.UnwrapObject(e);
            if (u is System.IntPtr)
                return (System.IntPtr)u;
            if (u is int)
                return new System.IntPtr((int)u);
            if (u is long)
                return new System.IntPtr((long)u);
            throw new System.InvalidCastException(string.Format(ClrRes.sInvalidWrapObjectCast, u == null ? "null" : u.GetType().ToString(), typeof(System.IntPtr)));
        }

        /// <summary>Index arguments made from one value or a list.</summary>
        internal static object[] IndexArguments(object index)
        {
            var list = index as ObjectArray;
            if (list != null)
                return list.ToArray();
            var clr = index as ClrObject;
            if (clr != null)
            {
                object held = clr.Unwrap();
                var heldArray = held as System.Array;
                if (heldArray != null)
                    return ObjectArray.AsExactObjectArray(heldArray);
                return new[] { held };
            }
            var array = index as System.Array;
            if (array != null)
                return ObjectArray.AsExactObjectArray(array);
            return new[] { ClrUtils.UnwrapObject(index) };
        }

        internal static bool IsNoIndex(object index)
        {
            return index == null || index is System.DBNull;
        }
    }
}
