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
        private DispatchInvoker m_invoker;

        public DispatchCallable(MethodInfo method, int depth) : this(method, method.GetParameters(), depth)
        {
        }

        /// <summary>A method whose parameters the caller already read.</summary>
        public DispatchCallable(MethodInfo method, ParameterInfo[] parameters, int depth)
        {
            Member = method;
            Depth = depth;
            Parameters = parameters;
            ParameterCount = Parameters.Length;
            int required = 0;
            for (int i = 0; i < Parameters.Length; i++)
            {
                ParameterInfo parameter = Parameters[i];
                if (i == Parameters.Length - 1 && parameter.ParameterType.IsArray &&
                    parameter.IsDefined(typeof(System.ParamArrayAttribute), false))
                {
                    HasParamArray = true;
                    break;
                }
                if (!parameter.IsOptional)
                {
                    required = i + 1;
                }
            }
            RequiredCount = required;
        }

        public DispatchCallable(FieldInfo field, bool isSetter, int depth)
        {
            Member = field;
            Depth = depth;
            IsFieldSetter = isSetter;
            Parameters = new ParameterInfo[0];
            ParameterCount = isSetter ? 1 : 0;
            RequiredCount = ParameterCount;
        }

        /// <summary>A <see cref="MethodInfo"/> or a <see cref="FieldInfo"/>.</summary>
        public MemberInfo Member { get; private set; }

        public ParameterInfo[] Parameters { get; private set; }

        /// <summary>Positional parameters, counting a field write's value as one.</summary>
        public int ParameterCount { get; private set; }

        public int RequiredCount { get; private set; }

        public bool HasParamArray { get; private set; }

        public bool IsFieldSetter { get; private set; }

        /// <summary>How far down the type hierarchy the member is declared; the more derived wins a tie.</summary>
        public int Depth { get; private set; }

        public bool AcceptsCount(int count)
        {
            if (count < RequiredCount)
            {
                return false;
            }
            return HasParamArray || count <= ParameterCount;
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

        public DispatchInvoker Invoker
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
