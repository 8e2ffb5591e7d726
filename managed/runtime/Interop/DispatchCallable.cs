using System.Reflection;

namespace VURurOrodozi.Interop
{
    /// <summary>What a compiled invoker does: read the arguments, call the member, write the result.</summary>
    internal unsafe delegate void DispatchInvoker(object target, Variant* args, int count, Variant* result);

    /// <summary>
    /// One way to serve a dispatch call: a method, a property accessor or a field read or write, with its
    /// parameter shape and, once first called, its compiled invoker.
    /// </summary>
    internal sealed class DispatchCallable
    {
        private static readonly ParameterInfo[] s_noParameters = new ParameterInfo[0];

        private DispatchInvoker m_invoker;
        // 1 once the first call has been handed an invoker.
        private int m_firstCallTaken;
        private ArgumentConversion[] m_conversions;
        private OverloadCache m_selectionCache;

        // A method's parameters are read on first use: a table makes a callable for every member of a class,
        // and most members of a large class are never called.
        private ParameterShape m_shape;

        public DispatchCallable(MethodInfo method, int depth)
        {
            Member = method;
            Depth = depth;
        }

        public DispatchCallable(FieldInfo field, bool isSetter, int depth)
        {
            Member = field;
            Depth = depth;
            IsFieldSetter = isSetter;
            int count = isSetter ? 1 : 0;
            m_shape = new ParameterShape(s_noParameters, count, count, false);
        }

        /// <summary>A <see cref="MethodInfo"/> or a <see cref="FieldInfo"/>.</summary>
        public MemberInfo Member { get; private set; }

        public ParameterInfo[] Parameters
        {
            get { return Shape.Parameters; }
        }

        /// <summary>Positional parameters, counting a field write's value as one.</summary>
        public int ParameterCount
        {
            get { return Shape.Count; }
        }

        public int RequiredCount
        {
            get { return Shape.Required; }
        }

        public bool HasParamArray
        {
            get { return Shape.HasParamArray; }
        }

        private ParameterShape Shape
        {
            get
            {
                ParameterShape shape = m_shape;
                if (shape == null)
                {
                    // Racing first uses read equal shapes; the first one is kept.
                    System.Threading.Interlocked.CompareExchange(ref m_shape, ParameterShape.Of((MethodInfo)Member), null);
                    shape = m_shape;
                }
                return shape;
            }
        }

        private sealed class ParameterShape
        {
            public readonly ParameterInfo[] Parameters;
            public readonly int Count;
            public readonly int Required;
            public readonly bool HasParamArray;

            public ParameterShape(ParameterInfo[] parameters, int count, int required, bool hasParamArray)
            {
                Parameters = parameters;
                Count = count;
                Required = required;
                HasParamArray = hasParamArray;
            }

            public static ParameterShape Of(MethodInfo method)
            {
                ParameterInfo[] parameters = method.GetParameters();
                int required = 0;
                bool hasParamArray = false;
                for (int i = 0; i < parameters.Length; i++)
                {
                    ParameterInfo parameter = parameters[i];
                    if (i == parameters.Length - 1 && parameter.ParameterType.IsArray &&
                        parameter.IsDefined(typeof(System.ParamArrayAttribute), false))
                    {
                        hasParamArray = true;
                        break;
                    }
                    if (!parameter.IsOptional)
                    {
                        required = i + 1;
                    }
                }
                return new ParameterShape(parameters, parameters.Length, required, hasParamArray);
            }
        }

        public bool IsFieldSetter { get; private set; }

        /// <summary>How far down the type hierarchy the member is declared; the more derived wins a tie.</summary>
        public int Depth { get; private set; }

        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.AggressiveInlining)]
        public bool AcceptsCount(int count)
        {
            // Read once: this runs on every call, and each property would read the shape again.
            ParameterShape shape = m_shape ?? Shape;
            if (count < shape.Required)
            {
                return false;
            }
            return shape.HasParamArray || count <= shape.Count;
        }

        /// <summary>The type parameter <paramref name="position"/> takes (by-reference types give their element).</summary>
        public System.Type ParameterType(int position)
        {
            if (IsFieldSetter)
            {
                return ((FieldInfo)Member).FieldType;
            }
            System.Type type = Parameters[position].ParameterType;
            return type.IsByRef ? type.GetElementType() : type;
        }

        /// <summary>The conversion table entry of parameter <paramref name="position"/>'s type.</summary>
        public ArgumentConversion Conversion(int position)
        {
            ArgumentConversion[] conversions = m_conversions;
            if (conversions == null)
            {
                int count = IsFieldSetter ? 1 : Parameters.Length;
                conversions = new ArgumentConversion[count];
                for (int i = 0; i < count; i++)
                {
                    conversions[i] = ArgumentConversion.For(ParameterType(i));
                }
                m_conversions = conversions;
            }
            return conversions[position];
        }

        /// <summary>
        /// The overload choices made among a candidate array this callable comes first in (candidate
        /// arrays are built once per dispatch entry and never change afterwards).
        /// </summary>
        public OverloadCache SelectionCache
        {
            get
            {
                OverloadCache cache = m_selectionCache;
                if (cache == null)
                {
                    System.Threading.Interlocked.CompareExchange(ref m_selectionCache, new OverloadCache(), null);
                    cache = m_selectionCache;
                }
                return cache;
            }
        }

        /// <summary>
        /// What serves the next call: for the first call of a member that qualifies, reflection (see
        /// <see cref="FirstCallInvoker"/>); from the second call on, the compiled invoker.
        /// </summary>
        public DispatchInvoker Invoker
        {
            // Inlined into every call: the compiled invoker is all it reads once the first calls are over.
            [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.AggressiveInlining)]
            get { return m_invoker ?? EarlyInvoker(); }
        }

        private DispatchInvoker EarlyInvoker()
        {
            if (System.Threading.Interlocked.Exchange(ref m_firstCallTaken, 1) == 0)
            {
                DispatchInvoker first = FirstCallInvoker.For(this);
                if (first != null)
                {
                    return first;
                }
            }
            return CompiledInvoker;
        }

        /// <summary>The invoker compiled for this callable, compiled on first request.</summary>
        public DispatchInvoker CompiledInvoker
        {
            get
            {
                DispatchInvoker invoker = m_invoker;
                if (invoker == null)
                {
                    // Two threads may compile at once; either result serves, the first one is kept.
                    invoker = InvokerCompiler.Compile(this);
                    System.Threading.Interlocked.CompareExchange(ref m_invoker, invoker, null);
                    invoker = m_invoker;
                }
                return invoker;
            }
        }
    }
}
