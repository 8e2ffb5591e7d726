using System.Collections.Generic;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// Registration of event callbacks by .NET object (or by type, for static events) instead of by
    /// ClrObject: the registry keeps one ClrObject per event source, which carries the native caller's
    /// object pointer and the source's callback records, and forwards every operation to it.
    /// </summary>
    /// <remarks>
    /// The list is locked only while it is searched or changed; registrations on an entry run outside
    /// the lock. ClrHost.Dispose drops the list (attached callbacks keep firing); until the next ClrHost
    /// is created, registry operations then fail with <see cref="sRegistryCleared"/>.
    /// </remarks>
    [ComVisible(true)]
    public class ClrEventCallbacks
    {
        internal const string sRegistryCleared =
            "The event callback registry was cleared by ClrHost.Dispose; create a new ClrHost to register callbacks again.";

        public static readonly ClrEventCallbacks Instance = new ClrEventCallbacks();

        private static readonly object s_lock = new object();
        private static List<ClrObject> s_registeredEventObjects = new List<ClrObject>();

        /// <summary>The registry's entries (a copy).</summary>
        internal static List<ClrObject> RegisteredEventObjects
        {
            get
            {
                lock (s_lock)
                    return new List<ClrObject>(Entries());
            }
        }

        /// <summary>Empties the list and drops it (ClrHost.Dispose); hooks stay attached.</summary>
        internal static void ClearRegistry()
        {
            lock (s_lock)
            {
                if (s_registeredEventObjects != null)
                    s_registeredEventObjects.Clear();
                s_registeredEventObjects = null;
            }
        }

        /// <summary>A new, empty registry after a cleared one (a new ClrHost).</summary>
        internal static void OpenRegistry()
        {
            lock (s_lock)
            {
                if (s_registeredEventObjects == null)
                    s_registeredEventObjects = new List<ClrObject>();
            }
        }

        private static List<ClrObject> Entries()
        {
            List<ClrObject> entries = s_registeredEventObjects;
            if (entries == null)
                throw new System.InvalidOperationException(sRegistryCleared);
            return entries;
        }

        private static ClrObject Find(object targetObject)
        {
            lock (s_lock)
            {
                List<ClrObject> entries = Entries();
                var clr = targetObject as ClrObject;
                if (!ReferenceEquals(clr, null))
                {
                    foreach (ClrObject entry in entries)
                    {
                        if (!entry.IsStatic && entry.Equals(clr))
                            return clr;
                    }
                }
                object target = ClrUtils.UnwrapObject(targetObject);
                foreach (ClrObject entry in entries)
                {
                    if (target != null && ReferenceEquals(entry.WrappedObject, target))
                        return entry;
                }
                return null;
            }
        }

        private static ClrObject FindStatic(System.Type targetType)
        {
            lock (s_lock)
            {
                foreach (ClrObject entry in Entries())
                {
                    if (entry.WrappedObject == null && entry.WrappedType == targetType)
                        return entry;
                }
                return null;
            }
        }

        private static void Add(ClrObject entry)
        {
            lock (s_lock)
            {
                List<ClrObject> entries = Entries();
                if (!entries.Contains(entry))
                    entries.Add(entry);
            }
        }

        private static ClrObject NewEntry(object targetObject, IntPtr unmanagedObject, bool mayTakeCaller)
        {
            // An automation null (VT_NULL) is no event source either.
            if (targetObject == null || targetObject is System.DBNull)
                throw new System.ArgumentException(ClrRes.sNullRuntimeObject);
            var clr = targetObject as ClrObject;
            ClrObject entry = mayTakeCaller && !ReferenceEquals(clr, null)
                ? clr
                : new ClrObject(ClrUtils.UnwrapObject(targetObject)) { IsOwner = false };
            entry.UnManagedObject = unmanagedObject;
            return entry;
        }

        private static ClrObject NewStaticEntry(Type targetType, IntPtr unmanagedObject)
        {
            System.Type type = targetType;
            if (type == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            ClrObject entry = ClrObject.CreateStaticObject(type);
            entry.IsOwner = false;
            entry.UnManagedObject = unmanagedObject;
            return entry;
        }

        private static void Register(ClrObject existing, System.Func<ClrObject> create, System.Action<ClrObject> register)
        {
            if (!ReferenceEquals(existing, null))
            {
                register(existing);
                return;
            }
            ClrObject entry = create();
            register(entry);
            Add(entry);
        }

        private static void UnRegister(ClrObject entry, System.Action<ClrObject> unregister)
        {
            if (ReferenceEquals(entry, null))
                return;
            unregister(entry);
            if (entry.GetHookEventCount() != 0)
                return;
            lock (s_lock)
            {
                List<ClrObject> entries = s_registeredEventObjects;
                if (entries != null)
                    entries.Remove(entry);
            }
            entry.Dispose();
        }

        [DispId(0)]
        public void RegisterEventCallBack(string eventName, object targetObject, IntPtr unmanagedObject, IntPtr functionPointer)
        {
            Register(Find(targetObject), () => NewEntry(targetObject, unmanagedObject, true),
                     e => e.RegisterEventCallBack(eventName, functionPointer));
        }

        [DispId(1)]
        public void UnRegisterEventCallBack(string eventName, object targetObject, IntPtr functionPointer)
        {
            UnRegister(Find(targetObject), e => e.UnRegisterEventCallBack(eventName, functionPointer));
        }

        [DispId(2)]
        public void RegisterEventCallBack(string eventName, object targetObject, IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            Register(Find(targetObject), () => NewEntry(targetObject, unmanagedObject, false),
                     e => e.RegisterEventCallBack(eventName, eventHandler));
        }

        [DispId(3)]
        public void UnRegisterEventCallBack(string eventName, object targetObject, System.Delegate eventHandler)
        {
            UnRegister(Find(targetObject), e => e.UnRegisterEventCallBack(eventName, eventHandler));
        }

        [DispId(4)]
        public void RegisterEventCallBackDirect(string eventName, object targetObject, IntPtr unmanagedObject, IntPtr functionPointer)
        {
            Register(Find(targetObject), () => NewEntry(targetObject, unmanagedObject, false),
                     e => e.RegisterEventCallBackDirect(eventName, functionPointer));
        }

        [DispId(5)]
        public void UnRegisterEventCallBackDirect(string eventName, object targetObject, IntPtr functionPointer)
        {
            UnRegister(Find(targetObject), e => e.UnRegisterEventCallBackDirect(eventName, functionPointer));
        }

        [DispId(6)]
        public void RegisterEventCallBackDirect(string eventName, object targetObject, IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            Register(Find(targetObject), () => NewEntry(targetObject, unmanagedObject, false),
                     e => e.RegisterEventCallBackDirect(eventName, eventHandler));
        }

        [DispId(7)]
        public void UnRegisterEventCallBackDirect(string eventName, object targetObject, System.Delegate eventHandler)
        {
            UnRegister(Find(targetObject), e => e.UnRegisterEventCallBackDirect(eventName, eventHandler));
        }

        /// <summary>A pointer wrapper for a function address; pointer-sized, so a 64-bit value is kept whole.</summary>
        [DispId(8)]
        public IntPtr CreateFunctionPointer(long functionPointer)
        {
            return new IntPtr(functionPointer);
        }

        [DispId(9)]
        public void RegisterStaticEventCallBack(string eventName, Type targetType, IntPtr unmanagedObject, IntPtr functionPointer)
        {
            Register(FindStatic(targetType), () => NewStaticEntry(targetType, unmanagedObject),
                     e => e.RegisterEventCallBack(eventName, functionPointer));
        }

        [DispId(10)]
        public void UnRegisterStaticEventCallBack(string eventName, Type targetType, IntPtr functionPointer)
        {
            UnRegister(FindStatic(targetType), e => e.UnRegisterEventCallBack(eventName, functionPointer));
        }

        [DispId(11)]
        public void RegisterStaticEventCallBack(string eventName, Type targetType, IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            Register(FindStatic(targetType), () => NewStaticEntry(targetType, unmanagedObject),
                     e => e.RegisterEventCallBack(eventName, eventHandler));
        }

        [DispId(12)]
        public void UnRegisterStaticEventCallBack(string eventName, Type targetType, System.Delegate eventHandler)
        {
            UnRegister(FindStatic(targetType), e => e.UnRegisterEventCallBack(eventName, eventHandler));
        }

        [DispId(13)]
        public void RegisterStaticEventCallBackDirect(string eventName, Type targetType, IntPtr unmanagedObject, IntPtr functionPointer)
        {
            Register(FindStatic(targetType), () => NewStaticEntry(targetType, unmanagedObject),
                     e => e.RegisterEventCallBackDirect(eventName, functionPointer));
        }

        [DispId(14)]
        public void UnRegisterStaticEventCallBackDirect(string eventName, Type targetType, IntPtr functionPointer)
        {
            UnRegister(FindStatic(targetType), e => e.UnRegisterEventCallBackDirect(eventName, functionPointer));
        }

        [DispId(15)]
        public void RegisterStaticEventCallBackDirect(string eventName, Type targetType, IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            Register(FindStatic(targetType), () => NewStaticEntry(targetType, unmanagedObject),
                     e => e.RegisterEventCallBackDirect(eventName, eventHandler));
        }

        [DispId(16)]
        public void UnRegisterStaticEventCallBackDirect(string eventName, Type targetType, System.Delegate eventHandler)
        {
            UnRegister(FindStatic(targetType), e => e.UnRegisterEventCallBackDirect(eventName, eventHandler));
        }
    }
}
