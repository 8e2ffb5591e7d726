using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Events by name: lookup, registration through the object's callback list, direct attachment.
    public partial class ClrObject
    {
        /// <summary>One registered native callback or delegate and the handler attached for it.</summary>
        internal sealed class CallBackEntry
        {
            internal string EventName;
            internal System.IntPtr FunctionPointer;
            internal System.Delegate Callback;
            internal System.Delegate Handler;
        }

        /// <summary>
        /// Makes the handler delegate that forwards an event to a native function (set by the event-proxy
        /// layer). Without it, the platform's delegate for the function pointer is used, which suits
        /// handler types whose parameters native code can take directly.
        /// </summary>
        internal static System.Func<ClrObject, EventInfo, System.IntPtr, System.Delegate> EventHandlerFactory;

        /// <summary>Makes a delegate of a parameter's delegate type that calls a native function (set by the event-proxy layer).</summary>
        internal static System.Func<ClrObject, System.Type, System.IntPtr, string, System.Delegate> CallbackDelegateFactory;

        internal static System.Delegate CreateCallbackDelegate(ClrObject target, System.Type delegateType,
                                                               System.IntPtr pointer, string methodName)
        {
            var factory = CallbackDelegateFactory;
            if (factory != null)
                return factory(target, delegateType, pointer, methodName);
            return PlatformDelegate(delegateType, pointer);
        }

        private static System.Delegate PlatformDelegate(System.Type delegateType, System.IntPtr pointer)
        {
            if (pointer == System.IntPtr.Zero)
                throw new System.ArgumentException("The function pointer is zero.");
            if (delegateType.IsGenericType)
                throw ExceptionHelper.NotAvailable("A native callback for " + delegateType);
            return Marshal.GetDelegateForFunctionPointer(pointer, delegateType);
        }

        /// <summary>The number of entries in the callback list.</summary>
        internal int CallBackCount
        {
            get
            {
                lock (m_callBacks)
                    return m_callBacks.Count;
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

        // Entries are matched by the event's declared name, so that a registration and a removal spelt
        // in different case find the same entry.
        private CallBackEntry FindEntry(EventInfo info, System.IntPtr pointer, System.Delegate callback)
        {
            foreach (CallBackEntry entry in m_callBacks)
            {
                if (entry.EventName != info.Name)
                    continue;
                if (callback != null ? object.Equals(entry.Callback, callback) : entry.Callback == null && entry.FunctionPointer == pointer)
                    return entry;
            }
            return null;
        }

        private void Register(string eventName, System.IntPtr pointer, System.Delegate callback)
        {
            EventInfo info = RequireEvent(eventName);
            lock (m_callBacks)
            {
                if (FindEntry(info, pointer, callback) != null)
                    return;
                var entry = new CallBackEntry { EventName = info.Name, FunctionPointer = pointer, Callback = callback };
                if (callback != null)
                    entry.Handler = HandlerCalling(info, callback);
                else if (EventHandlerFactory != null)
                    entry.Handler = EventHandlerFactory(this, info, pointer);
                else
                    entry.Handler = PlatformDelegate(info.EventHandlerType, pointer);
                info.AddEventHandler(Target, entry.Handler);
                m_callBacks.Add(entry);
            }
        }

        private void UnRegister(string eventName, System.IntPtr pointer, System.Delegate callback)
        {
            EventInfo info = RequireEvent(eventName);
            lock (m_callBacks)
            {
                CallBackEntry entry = FindEntry(info, pointer, callback);
                if (entry == null)
                    return;
                m_callBacks.Remove(entry);
                info.RemoveEventHandler(Target, entry.Handler);
                entry.Handler = null;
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

        // Direct attachment keeps no entry in the callback list: the handler is made for the event's own
        // delegate type on each call, and the event itself decides what a removal matches.
        private void AttachDirect(string eventName, System.IntPtr pointer, bool attach)
        {
            if (pointer == System.IntPtr.Zero)
                return;
            EventInfo info = RequireEvent(eventName);
            AttachHandler(info, Marshal.GetDelegateForFunctionPointer(pointer, info.EventHandlerType), attach);
        }

        private void AttachDirect(string eventName, System.Delegate callback, bool attach)
        {
            EventInfo info = RequireEvent(eventName);
            if (callback == null)
                throw new System.ArgumentNullException("EventHandler");
            AttachHandler(info, HandlerCalling(info, callback), attach);
        }

        private void AttachHandler(EventInfo info, System.Delegate handler, bool attach)
        {
            if (attach)
                info.AddEventHandler(Target, handler);
            else
                info.RemoveEventHandler(Target, handler);
        }

        /// <summary>A handler of the event's delegate type calling the callback's method on its target.</summary>
        private static System.Delegate HandlerCalling(EventInfo info, System.Delegate callback)
        {
            return System.Delegate.CreateDelegate(info.EventHandlerType, callback.Target, callback.Method);
        }

        [DispId(121)]
        public void RegisterEventCallBackDirect(string EventName, IntPtr FunctionPointer)
        {
            AttachDirect(EventName, IntPtr.ValueOf(FunctionPointer), true);
        }

        [DispId(122)]
        public void UnRegisterEventCallBackDirect(string EventName, IntPtr FunctionPointer)
        {
            AttachDirect(EventName, IntPtr.ValueOf(FunctionPointer), false);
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
