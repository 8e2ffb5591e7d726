using System.Collections.Concurrent;
using System.Reflection;
using System.Reflection.Emit;
using System.Threading;

namespace VURurOrodozi.Common
{
    // The platform's constructor choice costs far more than the creation itself. When a public
    // constructor's parameter types are exactly the arguments' run-time types, the platform picks that
    // constructor (an exact match is the most specific one) and passes the arguments unchanged, so the
    // call can go to it directly: found once per (type, argument types), and from its second use through
    // a compiled factory. Every other call takes the full selection.
    internal static partial class InstanceFactory
    {
        internal delegate object CompiledFactory(object[] arguments);

        /// <summary>A constructor whose parameters are exactly the argument types of the calls it serves.</summary>
        internal sealed class ExactConstructor
        {
            internal readonly ConstructorInfo Constructor;
            private int m_calls;
            private volatile CompiledFactory m_factory;
            private volatile bool m_notCompilable;

            internal ExactConstructor(ConstructorInfo constructor)
            {
                Constructor = constructor;
            }

            /// <summary>The new instance; errors of the constructor body arrive as they were raised or wrapped once.</summary>
            internal object Create(object[] arguments)
            {
                CompiledFactory factory = m_factory;
                if (factory == null && !m_notCompilable && Interlocked.Increment(ref m_calls) >= 2)
                    factory = Compile();
                if (factory != null)
                    return factory(arguments);
                return Constructor.Invoke(arguments ?? new object[0]);
            }

            private CompiledFactory Compile()
            {
                lock (this)
                {
                    if (m_factory == null && !m_notCompilable)
                    {
                        try
                        {
                            m_factory = Emit(Constructor);
                        }
                        catch (System.Exception)
                        {
                            m_notCompilable = true;
                        }
                    }
                    return m_factory;
                }
            }
        }

        /// <summary>A request: the type and its arguments' run-time types.</summary>
        private sealed class ConstructorKey : System.IEquatable<ConstructorKey>
        {
            private readonly System.Type m_type;
            private readonly System.Type[] m_argumentTypes;
            private readonly int m_hash;

            internal ConstructorKey(System.Type type, System.Type[] argumentTypes)
            {
                m_type = type;
                m_argumentTypes = argumentTypes;
                int hash = type.GetHashCode();
                foreach (System.Type t in argumentTypes)
                    hash = hash * 31 + t.GetHashCode();
                m_hash = hash;
            }

            public bool Equals(ConstructorKey other)
            {
                return other != null && other.m_hash == m_hash && other.m_type == m_type &&
                       GenericMethodCalls.SameTypes(other.m_argumentTypes, m_argumentTypes);
            }

            public override bool Equals(object obj)
            {
                return Equals(obj as ConstructorKey);
            }

            public override int GetHashCode()
            {
                return m_hash;
            }
        }

        // A type's constructors never change, so whether one fits a list of argument types exactly is a
        // fixed fact (none is an answer too). Bounded: past the limit new answers are no longer kept.
        private const int MaxRememberedConstructors = 1024;
        private static readonly ConcurrentDictionary<ConstructorKey, ExactConstructor> s_exact =
            new ConcurrentDictionary<ConstructorKey, ExactConstructor>();
        private static int s_exactCount;

        private const int MaxExactArguments = 8;

        /// <summary>The constructor whose parameter types are the arguments' run-time types, or null.</summary>
        private static ExactConstructor FindExactConstructor(System.Type type, object[] arguments)
        {
            int count = arguments == null ? 0 : arguments.Length;
            if (count > MaxExactArguments || !MayCreateDirectly(type))
                return null;
            var types = new System.Type[count];
            for (int i = 0; i < count; i++)
            {
                // A null argument fits many parameter types; the platform chooses among them.
                if (arguments[i] == null)
                    return null;
                types[i] = arguments[i].GetType();
            }
            var key = new ConstructorKey(type, types);
            ExactConstructor exact;
            if (s_exact.TryGetValue(key, out exact))
                return exact;
            ConstructorInfo constructor = FindConstructor(type, types);
            exact = constructor == null ? null : new ExactConstructor(constructor);
            if (Volatile.Read(ref s_exactCount) < MaxRememberedConstructors && s_exact.TryAdd(key, exact))
                Interlocked.Increment(ref s_exactCount);
            return exact;
        }

        /// <summary>
        /// Types the platform creates by a plain constructor call: not abstract, open generic, array,
        /// string, delegate, nullable, context-bound, COM or by-reference-like.
        /// </summary>
        private static bool MayCreateDirectly(System.Type type)
        {
            return !type.IsAbstract && !type.IsInterface && !type.ContainsGenericParameters && !type.IsArray &&
                   !type.IsPointer && !type.IsByRef && !type.IsCOMObject && type != typeof(string) &&
                   !typeof(System.Delegate).IsAssignableFrom(type) && !typeof(System.ContextBoundObject).IsAssignableFrom(type) &&
                   System.Nullable.GetUnderlyingType(type) == null && type != typeof(System.TypedReference) &&
                   type != typeof(System.ArgIterator) && type != typeof(System.RuntimeArgumentHandle);
        }

        private static ConstructorInfo FindConstructor(System.Type type, System.Type[] types)
        {
            ConstructorInfo found = null;
            foreach (ConstructorInfo constructor in type.GetConstructors(BindingFlags.Public | BindingFlags.Instance))
            {
                if ((constructor.CallingConvention & CallingConventions.VarArgs) != 0)
                    continue;
                ParameterInfo[] parameters = constructor.GetParameters();
                if (parameters.Length != types.Length)
                    continue;
                bool exact = true;
                for (int i = 0; i < types.Length && exact; i++)
                    exact = parameters[i].ParameterType == types[i];
                if (!exact)
                    continue;
                if (found != null)
                    return null;  // two of the same signature cannot be told apart: the platform decides
                found = constructor;
            }
            return found;
        }

        /// <summary>IL that takes each argument as its parameter's type and calls the constructor.</summary>
        private static CompiledFactory Emit(ConstructorInfo constructor)
        {
            ParameterInfo[] parameters = constructor.GetParameters();
            var method = new DynamicMethod("Create_" + constructor.DeclaringType.Name, typeof(object),
                                           new[] { typeof(object[]) }, typeof(InstanceFactory).Module, true);
            ILGenerator il = method.GetILGenerator();
            for (int i = 0; i < parameters.Length; i++)
            {
                il.Emit(OpCodes.Ldarg_0);
                il.Emit(OpCodes.Ldc_I4, i);
                il.Emit(OpCodes.Ldelem_Ref);
                il.Emit(OpCodes.Unbox_Any, parameters[i].ParameterType);
            }
            il.Emit(OpCodes.Newobj, constructor);
            if (constructor.DeclaringType.IsValueType)
                il.Emit(OpCodes.Box, constructor.DeclaringType);
            il.Emit(OpCodes.Ret);
            return (CompiledFactory)method.CreateDelegate(typeof(CompiledFactory));
        }
    }
}
