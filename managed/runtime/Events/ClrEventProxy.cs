using System.Reflection;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// Produces, for one callback record, a delegate of the record's handler type whose invocation packs
    /// the arguments into a <see cref="ClrEventArgs"/> and calls the record's callback delegate with the
    /// fixed (sender, e[, returnObj]) shape. One hook method per parameter count serves every handler
    /// type; the (object, EventArgs) shape has its own hook, which fills <see cref="ClrEventArgs.EventArgs"/>.
    /// </summary>
    internal sealed partial class ClrEventProxy : System.MarshalByRefObject
    {
        internal const string sNotDelegateType = "The callback type is not a delegate type.";
        internal const string sTooManyParameters = "Function pointer with more than 11 parameters is not allowed.";
        internal const string sInvalidFunctionPointer =
            "Invalid function pointer.\nRequired:\tprocedure(sender: OleVariant; e: _CorEventArgs) of Object;\n\n" +
            "Hint: Use RegisterEventCallBackDirect/UnRegisterEventCallBackDirect routine to add/remove functions " +
            "directly on the object without creating proxy eventhandlers for the callbacks.";

        private const int SenderEventArgsSlot = 11;
        private const int HookSlots = 12;

        // Filled once, by name, when the type is first used; registration only indexes them.
        private static readonly MethodInfo[] s_voidHooks = HookTable("OnEvent");
        private static readonly MethodInfo[] s_returningHooks = HookTable("OnEventR");

        private readonly ClrEventHander m_handler;
        private readonly ClrEventHanderR m_handlerWithResult;
        private readonly ClrCallBack m_callBack;
        private readonly MethodInfo m_hookMethod;
        private readonly bool m_hasValueTypeParameter;

        private static MethodInfo[] HookTable(string prefix)
        {
            var table = new MethodInfo[HookSlots];
            const BindingFlags flags = BindingFlags.Instance | BindingFlags.NonPublic | BindingFlags.Public;
            for (int i = 0; i < SenderEventArgsSlot; i++)
                table[i] = typeof(ClrEventProxy).GetMethod(prefix + i.ToString(System.Globalization.CultureInfo.InvariantCulture), flags);
            table[SenderEventArgsSlot] = typeof(ClrEventProxy).GetMethod(prefix, flags);
            return table;
        }

        internal static bool ReturnsValue(System.Type handlerType)
        {
            MethodInfo invoke = handlerType.GetMethod("Invoke");
            return invoke != null && invoke.ReturnType != typeof(void);
        }

        /// <summary>
        /// Checks the record's handler type and chooses the hook; refuses a callback delegate that cannot
        /// serve the handler (none, another type, or void where a value is returned and back).
        /// </summary>
        internal ClrEventProxy(ClrCallBack callBack)
        {
            m_callBack = callBack;
            System.Type handlerType = callBack.EventHandlerType;
            if (!TypeResolver.IsDelegate(handlerType) || handlerType == typeof(System.Delegate) ||
                handlerType == typeof(System.MulticastDelegate))
                throw new System.ArgumentException(sNotDelegateType);
            MethodInfo invoke = handlerType.GetMethod("Invoke");
            ParameterInfo[] parameters = invoke.GetParameters();
            if (parameters.Length > SenderEventArgsSlot)
                throw new System.ArgumentException(sTooManyParameters);
            foreach (ParameterInfo parameter in parameters)
            {
                if (parameter.ParameterType.IsValueType)
                    m_hasValueTypeParameter = true;
            }
            int slot = IsSenderEventArgsShape(parameters) ? SenderEventArgsSlot : parameters.Length;
            // Eleven parameters of another shape would need a twelfth hook: refused like twelve.
            if (slot == SenderEventArgsSlot && parameters.Length != 2)
                throw new System.ArgumentException(sTooManyParameters);
            if (invoke.ReturnType == typeof(void))
            {
                m_hookMethod = s_voidHooks[slot];
                m_handler = callBack.CallBackDelegate as ClrEventHander;
            }
            else
            {
                m_hookMethod = s_returningHooks[slot].MakeGenericMethod(invoke.ReturnType);
                m_handlerWithResult = callBack.CallBackDelegate as ClrEventHanderR;
            }
            if (m_handler == null && m_handlerWithResult == null)
                throw new System.ArgumentException(sInvalidFunctionPointer);
        }

        private static bool IsSenderEventArgsShape(ParameterInfo[] parameters)
        {
            return parameters.Length == 2 && parameters[0].ParameterType == typeof(object) &&
                   TypeResolver.IsEventArgs(parameters[1].ParameterType);
        }

        internal ClrCallBack CallBackObject
        {
            get { return m_callBack; }
        }

        internal MethodInfo HookMethod
        {
            get { return m_hookMethod; }
        }

        /// <summary>
        /// The delegate of the handler type: the hook bound directly where the parameters allow it
        /// (reference types bind by contravariance), else the compiled adapter, which is the only route for
        /// value-type parameters.
        /// </summary>
        internal System.Delegate CreateDelegate()
        {
            System.Type handlerType = m_callBack.EventHandlerType;
            if (m_hasValueTypeParameter)
                return CreateCompatibleDelegate(handlerType, this, m_hookMethod);
            System.Delegate bound = System.Delegate.CreateDelegate(handlerType, this, m_hookMethod, false);
            return bound ?? CreateCompatibleDelegate(handlerType, this, m_hookMethod);
        }

        private ClrEventArgs Pack(System.EventArgs eventArgs, object[] parameters)
        {
            return new ClrEventArgs(m_callBack, eventArgs, parameters);
        }

        private void Deliver(object[] parameters)
        {
            ClrEventHander handler = m_handler;
            if (handler != null)
                handler(m_callBack.Target, Pack(null, parameters));
        }

        private T DeliverReturning<T>(object[] parameters, System.EventArgs eventArgs)
        {
            ClrEventHanderR handler = m_handlerWithResult;
            if (handler == null)
                return default(T);
            ClrObject result = null;
            handler(m_callBack.Target, Pack(eventArgs, parameters), ref result);
            return ReferenceEquals(result, null) ? default(T) : (T)ClrUtils.Cast(result, typeof(T));
        }
    }
}
