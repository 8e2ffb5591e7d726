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
        private ArgumentConversion[] m_conversions;
        private OverloadCache m_selectionCache;

        public DispatchCallable(MethodInfo method, int depth)
        {
            Member = method;
            Depth = depth;
            Parameters = method.GetParameters();
            ParameterCount = Parameters.Length;
            int required = 0;
            for (int i = 0; i < Parameters.Length; i++)
            {
                ParameterInfo parameter = Parameters[i];
                if (i == Parameters.Length - 1 && parameter.IsDefined(typeof(System.ParamArrayAttribute), false))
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

        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.AggressiveInlining)]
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
