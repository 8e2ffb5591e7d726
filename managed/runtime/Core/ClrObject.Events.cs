using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Events by name: lookup, the proxy route (one record per registration in the callback list), the
    // direct route (the attached delegates kept per event and function), and the conversion of function
    // pointers given for delegate parameters. The lists are locked only while they are read or changed:
    // the event's own add and remove accessors, and every callback, run outside our locks.
    public partial class ClrObject
    {
        internal const string sZeroFunctionPointer = "The function pointer must not be zero.";

        /// <summary>One entry of the callback list: a proxy-route record.</summary>
        internal sealed class CallBackEntry
        {
            internal ClrCallBack Record;
        }

        /// <summary>One direct-route attachment: the event's declared name, the function and the delegate attached.</summary>
        private sealed class DirectHook
        {
            internal string EventName;
            internal System.IntPtr Function;
            internal System.Delegate Handler;
        }

        // Created on the first direct attachment; a clone shares it, like the callback list.
        [System.NonSerialized]
        private List<DirectHook> m_directHooks;

        /// <summary>
        /// The delegate of <paramref name="delegateType"/> that the method-argument route makes for a
        /// function pointer given where <paramref name="methodName"/> takes a delegate.
        /// </summary>
        internal static System.Delegate CreateCallbackDelegate(ClrObject target, System.Type delegateType,
                                                               System.IntPtr pointer, string methodName)
        {
            if ((object)target == null)
                return MethodCallBack(null, delegateType, pointer, methodName);
            return (System.Delegate)target.RegisterMethodCallBack(new Type(delegateType), new IntPtr(pointer), methodName);
        }

        /// <summary>A proxy delegate of the parameter's delegate type for a function pointer; not recorded in the list.</summary>
        internal object RegisterMethodCallBack(Type eventHandlerType, IntPtr FunctionPointer, string methodName)
        {
            try
            {
                return MethodCallBack(this, eventHandlerType, IntPtr.ValueOf(FunctionPointer), methodName);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        private static System.Delegate MethodCallBack(ClrObject target, System.Type delegateType, System.IntPtr pointer,
                                                      string methodName)
        {
            if (delegateType == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            ClrCallBack record = NewRecord(target, null, delegateType, pointer, null, methodName);
            System.Delegate hook = new ClrEventProxy(record).CreateDelegate();
            record.EventHook = hook;
            return hook;
        }

        private static ClrCallBack NewRecord(ClrObject target, EventInfo info, System.Type handlerType,
                                             System.IntPtr pointer, System.Delegate callBack, string name)
        {
            if (callBack != null)
                return new ClrCallBack(target, info, handlerType, callBack, name);
            if (pointer == System.IntPtr.Zero)
                throw new System.ArgumentException(ClrEventProxy.sInvalidFunctionPointer);
            return new ClrCallBack(target, info, handlerType, pointer, name);
        }

        /// <summary>The number of attached proxy-route records.</summary>
        internal int GetHookEventCount()
        {
            lock (m_callBacks)
            {
                int count = 0;
                foreach (CallBackEntry entry in m_callBacks)
                {
                    if (entry.Record.IsAttached)
                        count++;
                }
                return count;
            }
        }

        [DispId(115)]
        public EventInfo GetEvent(string EventName)
        {
            return MemberBinder.GetEvent(LookupType, EventName);
        }

        [DispId(116)]
        public EventInfo GetEvent(string EventName, BindingFlags BindingFlags)
        {
            MemberBinder.RequireValidMemberName(EventName);
            return LookupType.GetEvent(EventName, BindingFlags);
        }

        private EventInfo RequireEvent(string name)
        {
            EventInfo info = GetEvent(name);
            if (info == null)
                throw MemberBinder.MemberNotFound("EventInfo", name, m_type);
            return info;
        }

        // Records are matched by the event's declared name, so that a registration and a removal spelt
        // in different case find the same record.
        private ClrCallBack FindRecord(string declaredName, System.IntPtr pointer, System.Delegate callBack, bool attachedOnly)
        {
            foreach (CallBackEntry entry in m_callBacks)
            {
                if ((!attachedOnly || entry.Record.IsAttached) && entry.Record.Matches(declaredName, pointer, callBack))
                    return entry.Record;
            }
            return null;
        }

        private void Register(string eventName, System.IntPtr pointer, System.Delegate callBack)
        {
            try
            {
                EventInfo info = RequireEvent(eventName);
                lock (m_callBacks)
                {
                    if (FindRecord(info.Name, pointer, callBack, false) != null)
                        return;
                }
                ClrCallBack record = NewRecord(this, info, info.EventHandlerType, pointer, callBack, info.Name);
                record.EventHook = new ClrEventProxy(record).CreateDelegate();
                var entry = new CallBackEntry { Record = record };
                lock (m_callBacks)
                {
                    if (FindRecord(info.Name, pointer, callBack, false) != null)
                        return;
                    m_callBacks.Add(entry);
                }
                try
                {
                    info.AddEventHandler(Target, record.EventHook);
                }
                catch
                {
                    lock (m_callBacks)
                        m_callBacks.Remove(entry);
                    throw;
                }
                lock (m_callBacks)
                    record.IsAttached = true;
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        private void UnRegister(string eventName, System.IntPtr pointer, System.Delegate callBack)
        {
            try
            {
                EventInfo info = RequireEvent(eventName);
                ClrCallBack record;
                lock (m_callBacks)
                {
                    record = FindRecord(info.Name, pointer, callBack, true);
                    if (record == null)
                        return;
                    m_callBacks.RemoveAll(entry => entry.Record == record);
                }
                info.RemoveEventHandler(Target, record.EventHook);
                record.EventHook = null;
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(117)]
        public void RegisterEventCallBack(string EventName, IntPtr FunctionPointer)
        {
            Register(EventName, IntPtr.ValueOf(FunctionPointer), null);
        }

        [DispId(118)]
        public void UnRegisterEventCallBack(string EventName, IntPtr FunctionPointer)
        {
            UnRegister(EventName, IntPtr.ValueOf(FunctionPointer), null);
        }

        [DispId(119)]
        public void RegisterEventCallBack(string EventName, System.Delegate EventHandler)
        {
            if (EventHandler == null)
                throw new System.ArgumentNullException("EventHandler");
            Register(EventName, System.IntPtr.Zero, EventHandler);
        }

        [DispId(120)]
        public void UnRegisterEventCallBack(string EventName, System.Delegate EventHandler)
        {
            if (EventHandler == null)
                throw new System.ArgumentNullException("EventHandler");
            UnRegister(EventName, System.IntPtr.Zero, EventHandler);
        }

        private List<DirectHook> DirectHooks
        {
            get
            {
                List<DirectHook> hooks = m_directHooks;
                if (hooks == null)
                {
                    System.Threading.Interlocked.CompareExchange(ref m_directHooks, new List<DirectHook>(), null);
                    hooks = m_directHooks;
                }
                return hooks;
            }
        }

        // Every direct attachment with a pointer is kept, so that a removal with the same pointer
        // detaches exactly one of them (the latest).
        private void AttachDirect(string eventName, System.IntPtr pointer)
        {
            try
            {
                if (pointer == System.IntPtr.Zero)
                    throw new System.ArgumentException(sZeroFunctionPointer, "FunctionPointer");
                EventInfo info = RequireEvent(eventName);
                var hook = new DirectHook
                {
                    EventName = info.Name,
                    Function = pointer,
                    Handler = DirectNativeCall.Create(info.EventHandlerType, pointer),
                };
                info.AddEventHandler(Target, hook.Handler);
                List<DirectHook> hooks = DirectHooks;
                lock (hooks)
                    hooks.Add(hook);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        private void DetachDirect(string eventName, System.IntPtr pointer)
        {
            try
            {
                if (pointer == System.IntPtr.Zero)
                    return;
                EventInfo info = RequireEvent(eventName);
                List<DirectHook> hooks = DirectHooks;
                DirectHook found = null;
                lock (hooks)
                {
                    for (int i = hooks.Count - 1; i >= 0; i--)
                    {
                        if (hooks[i].Function == pointer && hooks[i].EventName == info.Name)
                        {
                            found = hooks[i];
                            hooks.RemoveAt(i);
                            break;
                        }
                    }
                }
                if (found != null)
                    info.RemoveEventHandler(Target, found.Handler);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        private void AttachDirect(string eventName, System.Delegate callBack, bool attach)
        {
            try
            {
                EventInfo info = RequireEvent(eventName);
                if (callBack == null)
                    throw new System.ArgumentNullException("EventHandler");
                System.Delegate handler = System.Delegate.CreateDelegate(info.EventHandlerType, callBack.Target, callBack.Method);
                if (attach)
                    info.AddEventHandler(Target, handler);
                else
                    info.RemoveEventHandler(Target, handler);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(121)]
        public void RegisterEventCallBackDirect(string EventName, IntPtr FunctionPointer)
        {
            AttachDirect(EventName, IntPtr.ValueOf(FunctionPointer));
        }

        [DispId(122)]
        public void UnRegisterEventCallBackDirect(string EventName, IntPtr FunctionPointer)
        {
            DetachDirect(EventName, IntPtr.ValueOf(FunctionPointer));
        }

        [DispId(123)]
        public void RegisterEventCallBackDirect(string EventName, System.Delegate EventHandler)
        {
            AttachDirect(EventName, EventHandler, true);
        }

        [DispId(124)]
        public void UnRegisterEventCallBackDirect(string EventName, System.Delegate EventHandler)
        {
            AttachDirect(EventName, EventHandler, false);
        }
    }
}
