namespace VURurOrodozi
{
    /// <summary>
    /// One proxy-route registration, or one converted method argument: whom the native side is told
    /// about (Target), what was hooked, and the two delegates involved.
    /// </summary>
    internal sealed class ClrCallBack
    {
        internal readonly ClrObject Target;
        internal readonly System.Reflection.EventInfo EventInfo;
        internal readonly IntPtr CallBackFunction;
        internal readonly Type EventHandlerType;
        internal readonly string EventName;

        /// <summary>The ClrEventHander or ClrEventHanderR that reaches the native function (or the caller's delegate).</summary>
        internal readonly System.Delegate CallBackDelegate;

        /// <summary>The delegate of the handler type attached to the event; null once unhooked.</summary>
        internal System.Delegate EventHook;

        /// <summary>True once the hook is attached: only then does an unregistration see the record.</summary>
        internal bool IsAttached;

        /// <summary>A record for a native function; the pointer is not zero (checked by the caller).</summary>
        internal ClrCallBack(ClrObject target, System.Reflection.EventInfo eventInfo, System.Type handlerType,
                             System.IntPtr function, string eventName)
        {
            Target = target;
            EventInfo = eventInfo;
            EventHandlerType = new Type(handlerType);
            CallBackFunction = new IntPtr(function);
            EventName = eventName;
            var native = new NativeProxyFunction(function);
            if (ClrEventProxy.ReturnsValue(handlerType))
                CallBackDelegate = new ClrEventHanderR(native.InvokeReturning);
            else
                CallBackDelegate = new ClrEventHander(native.Invoke);
        }

        /// <summary>A record for the caller's own delegate, taken as it is (the proxy checks its type).</summary>
        internal ClrCallBack(ClrObject target, System.Reflection.EventInfo eventInfo, System.Type handlerType,
                             System.Delegate callBack, string eventName)
        {
            Target = target;
            EventInfo = eventInfo;
            EventHandlerType = new Type(handlerType);
            EventName = eventName;
            CallBackDelegate = callBack;
        }

        /// <summary>Whether this record stands for the given registration (pointer, or else delegate).</summary>
        internal bool Matches(string eventName, System.IntPtr function, System.Delegate callBack)
        {
            if (!string.Equals(EventName, eventName, System.StringComparison.Ordinal))
                return false;
            if (callBack != null)
                return CallBackFunction == null && object.Equals(CallBackDelegate, callBack);
            return CallBackFunction != null && CallBackFunction.ToIntPtr() == function;
        }
    }
}
