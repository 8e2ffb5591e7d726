using System.Collections.Concurrent;
using System.Reflection;
using System.Threading;

namespace VURurOrodozi.Common
{
    /// <summary>
    /// Generic-method calls: the lookup of a generic method by name with given type arguments and
    /// parameter types, constructed for them, and the calls for library code (the array classes, generic
    /// wrappers) with the result cast to the caller's type.
    /// </summary>
    internal static class GenericMethodCalls
    {
        /// <summary>A generic lookup: type, name, type arguments and parameter types (null: none given).</summary>
        private sealed class GenericKey : System.IEquatable<GenericKey>
        {
            private readonly System.Type m_type;
            private readonly string m_name;
            private readonly System.Type[] m_typeArgs;
            private readonly System.Type[] m_argTypes;
            private readonly int m_hash;

            internal GenericKey(System.Type type, string name, System.Type[] typeArgs, System.Type[] argTypes)
            {
                m_type = type;
                m_name = name;
                m_typeArgs = typeArgs;
                m_argTypes = argTypes;
                int hash = type.GetHashCode() * 31 + System.StringComparer.Ordinal.GetHashCode(name);
                hash = Combine(hash, typeArgs);
                m_hash = Combine(hash * 31 + 7, argTypes);
            }

            private static int Combine(int hash, System.Type[] types)
            {
                if (types != null)
                {
                    foreach (System.Type t in types)
                        hash = hash * 31 + (t == null ? 17 : t.GetHashCode());
                }
                return hash;
            }

            /// <summary>The same key with its own copies of the lists, which the caller may change later.</summary>
            internal GenericKey Detached()
            {
                return new GenericKey(m_type, m_name, (System.Type[])m_typeArgs.Clone(),
                                      m_argTypes == null ? null : (System.Type[])m_argTypes.Clone());
            }

            public bool Equals(GenericKey other)
            {
                return other != null && other.m_hash == m_hash && other.m_type == m_type &&
                       string.Equals(other.m_name, m_name, System.StringComparison.Ordinal) &&
                       SameTypes(other.m_typeArgs, m_typeArgs) && SameTypes(other.m_argTypes, m_argTypes);
            }

            public override bool Equals(object obj)
            {
                return Equals(obj as GenericKey);
            }

            public override int GetHashCode()
            {
                return m_hash;
            }
        }

        /// <summary>Whether two type lists hold the same types in the same order (two nulls are the same).</summary>
        internal static bool SameTypes(System.Type[] a, System.Type[] b)
        {
            if (ReferenceEquals(a, b))
                return true;
            if (a == null || b == null || a.Length != b.Length)
                return false;
            for (int i = 0; i < a.Length; i++)
            {
                if (!ReferenceEquals(a[i], b[i]))
                    return false;
            }
            return true;
        }

        // Constructed methods by lookup. A type's methods never change, so the answer (a method or none)
        // is a fixed fact; without it every call lists all the type's methods and constructs the method
        // again. Bounded: past the limit new answers are no longer kept.
        private const int MaxRememberedLookups = 4096;
        private static readonly ConcurrentDictionary<GenericKey, MethodInfo> s_lookups =
            new ConcurrentDictionary<GenericKey, MethodInfo>();
        private static int s_lookupCount;

        /// <summary>
        /// The generic method by exact name, number of type arguments and parameter types (equal, or with
        /// the same simple name), constructed with the type arguments; null when none fits.
        /// </summary>
        internal static MethodInfo GetGenericMethod(System.Type declaringType, string methodName,
                                                    System.Type[] typeArgs, System.Type[] argTypes)
        {
            if (typeArgs == null)
                throw new System.ArgumentException("Generic Type has not been supplied.");
            if (declaringType == null || methodName == null)
                return null;
            var key = new GenericKey(declaringType, methodName, typeArgs,
                                     argTypes == null || argTypes.Length == 0 ? null : argTypes);
            MethodInfo found;
            if (s_lookups.TryGetValue(key, out found))
                return found;
            MemberBinder.RequireValidMemberName(methodName);
            found = FindGenericMethod(declaringType, methodName, typeArgs, argTypes);
            if (Volatile.Read(ref s_lookupCount) < MaxRememberedLookups && s_lookups.TryAdd(key.Detached(), found))
                Interlocked.Increment(ref s_lookupCount);
            return found;
        }

        /// <summary>
        /// A generic call by name resolved once: the type arguments it was made for, and the binding of
        /// the constructed method (parameter types from a type-name list). Never changed once made.
        /// </summary>
        internal sealed class GenericBinding
        {
            private readonly System.Type[] m_typeArgs;
            internal readonly MemberBinder.MethodBinding Call;

            internal GenericBinding(System.Type[] typeArgs, MemberBinder.MethodBinding call)
            {
                m_typeArgs = typeArgs;
                Call = call;
            }

            /// <summary>Whether the binding answers this call (the type arguments compared one by one).</summary>
            internal bool Matches(System.Type type, string name, System.Type[] typeArgs, string typeNames)
            {
                return Call.Matches(type, name, typeNames) && SameTypes(m_typeArgs, typeArgs);
            }
        }

        /// <summary>
        /// The binding of a generic call by name with type arguments and a type-name list, with the errors
        /// of the uncached path in its order: the list is resolved first, then the method is looked up.
        /// </summary>
        internal static GenericBinding BindGenericMethod(System.Type type, string name, System.Type[] typeArgs,
                                                         string typeNames)
        {
            int generation = TypeResolver.AssemblyGeneration;
            System.Type[] types = TypeResolver.ResolveTypeNames(typeNames, false);
            if (type == null)
                throw new System.InvalidOperationException(ClrRes.sNullType);
            MethodInfo method = GetGenericMethod(type, name, typeArgs, types);
            if (method == null)
                throw MemberBinder.MemberNotFound("MethodInfo", name, type);
            return new GenericBinding((System.Type[])typeArgs.Clone(),
                                      new MemberBinder.MethodBinding(type, name, typeNames, generation, types, method));
        }

        /// <summary>The search behind <see cref="GetGenericMethod"/>: every method of the type, constructed to compare.</summary>
        private static MethodInfo FindGenericMethod(System.Type declaringType, string methodName,
                                                    System.Type[] typeArgs, System.Type[] argTypes)
        {
            foreach (MethodInfo m in declaringType.GetMethods())
            {
                if (m.Name != methodName || !m.IsGenericMethodDefinition ||
                    m.GetGenericArguments().Length != typeArgs.Length)
                    continue;
                if (argTypes == null || argTypes.Length == 0)
                {
                    if (m.GetParameters().Length == 0)
                        return m.MakeGenericMethod(typeArgs);
                    continue;
                }
                if (m.GetParameters().Length != argTypes.Length)
                    continue;
                MethodInfo constructed;
                try
                {
                    constructed = m.MakeGenericMethod(typeArgs);
                }
                catch (System.ArgumentException)
                {
                    continue;
                }
                ParameterInfo[] parameters = constructed.GetParameters();
                bool all = true;
                for (int i = 0; i < parameters.Length && all; i++)
                {
                    System.Type p = parameters[i].ParameterType;
                    System.Type g = argTypes[i];
                    all = g != null && (p == g || p.Name == g.Name);
                }
                if (all)
                    return constructed;
            }
            return null;
        }

        internal static T InvokeGenericMethod<T>(System.Type instanceType, object instance, string methodName,
                                                 System.Type[] methodParamTypes, System.Type[] genericTypes,
                                                 object[] parameters)
        {
            MethodInfo method = GetGenericMethod(instanceType, methodName, genericTypes, methodParamTypes);
            if (method == null)
                throw MemberBinder.MemberNotFound("MethodInfo", methodName, instanceType);
            try
            {
                return ClrUtils.Cast<T>(MemberBinder.InvokeMethod(method, instance, parameters ?? new object[0]));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        internal static T InvokeGenericMethod<T>(System.Type instanceType, object instance, string methodName,
                                                 System.Type[] methodParamTypes, System.Type genericType,
                                                 object[] parameters)
        {
            return InvokeGenericMethod<T>(instanceType, instance, methodName, methodParamTypes,
                                          new[] { genericType }, parameters);
        }

        internal static T InvokeGenericMethod<T>(System.Type instanceType, object instance, string methodName,
                                                 System.Type genericType)
        {
            return InvokeGenericMethod<T>(instanceType, instance, methodName, null, new[] { genericType }, null);
        }

        internal static T InvokeGenericStaticMethod<T>(System.Type staticType, string methodName,
                                                       System.Type[] methodParamTypes, System.Type[] genericTypes,
                                                       object[] parameters)
        {
            return InvokeGenericMethod<T>(staticType, null, methodName, methodParamTypes, genericTypes, parameters);
        }

        internal static T InvokeGenericStaticMethod<T>(System.Type staticType, string methodName,
                                                       System.Type[] methodParamTypes, System.Type genericType,
                                                       object[] parameters)
        {
            return InvokeGenericMethod<T>(staticType, null, methodName, methodParamTypes, new[] { genericType }, parameters);
        }

        internal static T InvokeGenericStaticMethod<T>(System.Type staticType, string methodName, System.Type genericType)
        {
            return InvokeGenericMethod<T>(staticType, null, methodName, null, new[] { genericType }, null);
        }
    }
}
