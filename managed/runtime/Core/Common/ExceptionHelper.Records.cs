using System.Threading;

namespace VURurOrodozi.Common
{
    /// <summary>
    /// The process-wide first-chance hook feeding the last-exception records of every live host.
    /// </summary>
    /// <remarks>
    /// One hook serves all hosts, and it holds them weakly, so a host the caller has released can be
    /// collected. Each thrown exception is wrapped once; every live host and the static record receive
    /// that same wrapper. The list is replaced as a whole (copy on write), so the hook reads it without a
    /// lock on whichever thread raised the exception.
    /// </remarks>
    internal static partial class ExceptionHelper
    {
        private static System.WeakReference<ClrHost>[] s_hosts = new System.WeakReference<ClrHost>[0];

        // Once a host has existed the static record is written for every exception, whether or not
        // a host is still alive, as callers of the message export rely on it.
        private static volatile bool s_hostCreated;

        // Set while the library asks the runtime for an exception of its own making: Mono probes for
        // error information it does not have by raising and catching exceptions, which are no errors of
        // the program and must not replace the records.
        [System.ThreadStatic]
        private static bool t_recordingSuspended;

        // Layers above Core show some of their own exceptions as wrappers of their own (a query parse error
        // as ClrParseException). They register a presenter here when such an exception is first made,
        // so Core names none of them. Replaced as a whole (copy on write); read without a lock.
        private static System.Func<System.Exception, object>[] s_presenters = new System.Func<System.Exception, object>[0];

        internal static void RegisterPresenter(System.Func<System.Exception, object> presenter)
        {
            while (true)
            {
                System.Func<System.Exception, object>[] current = s_presenters;
                var next = new System.Func<System.Exception, object>[current.Length + 1];
                System.Array.Copy(current, next, current.Length);
                next[current.Length] = presenter;
                if (Interlocked.CompareExchange(ref s_presenters, next, current) == current)
                    break;
            }
        }

        /// <summary>
        /// What a client is handed for a recorded exception: the wrapper a registered presenter makes for
        /// the exception it holds, else the exception wrapper itself.
        /// </summary>
        internal static object Present(Exception wrapper)
        {
            if (wrapper == null)
                return null;
            System.Func<System.Exception, object>[] presenters = s_presenters;
            if (presenters.Length == 0)
                return wrapper;
            var held = ((IClrObject)wrapper).Unwrap() as System.Exception;
            foreach (System.Func<System.Exception, object> presenter in presenters)
            {
                object shown = presenter(held);
                if (shown != null)
                    return shown;
            }
            return wrapper;
        }

        internal static void RegisterHost(ClrHost host)
        {
            var entry = new System.WeakReference<ClrHost>(host);
            while (true)
            {
                System.WeakReference<ClrHost>[] current = s_hosts;
                System.WeakReference<ClrHost>[] next = LiveEntries(current, entry);
                if (Interlocked.CompareExchange(ref s_hosts, next, current) == current)
                    break;
            }
            s_hostCreated = true;
        }

        /// <summary>Records one thrown exception; called for every exception, caught or not.</summary>
        internal static void RecordFirstChance(System.Exception exception)
        {
            if (exception == null || !s_hostCreated || t_recordingSuspended)
                return;
            var wrapper = new Exception(exception);
            ClrHost.SetStaticLastException(wrapper);
            bool foundDead = false;
            System.WeakReference<ClrHost>[] hosts = s_hosts;
            for (int i = 0; i < hosts.Length; i++)
            {
                ClrHost host;
                if (hosts[i].TryGetTarget(out host))
                    host.SetLastException(wrapper);
                else
                    foundDead = true;
            }
            if (foundDead)
                PruneDeadHosts();
        }

        /// <summary>
        /// The platform's exception for a failure code, or null for a code that is not a failure; what the
        /// runtime raises internally on the way is not recorded.
        /// </summary>
        internal static System.Exception ExceptionForHResult(int hresult)
        {
            if (hresult >= 0)
                return null;
            bool outer = t_recordingSuspended;
            t_recordingSuspended = true;
            try
            {
                return System.Runtime.InteropServices.Marshal.GetExceptionForHR(hresult);
            }
            finally
            {
                t_recordingSuspended = outer;
            }
        }

        private static void PruneDeadHosts()
        {
            while (true)
            {
                System.WeakReference<ClrHost>[] current = s_hosts;
                System.WeakReference<ClrHost>[] next = LiveEntries(current, null);
                if (next.Length == current.Length ||
                    Interlocked.CompareExchange(ref s_hosts, next, current) == current)
                    break;
            }
        }

        private static System.WeakReference<ClrHost>[] LiveEntries(System.WeakReference<ClrHost>[] entries,
                                                                   System.WeakReference<ClrHost> added)
        {
            var live = new System.Collections.Generic.List<System.WeakReference<ClrHost>>(entries.Length + 1);
            foreach (System.WeakReference<ClrHost> entry in entries)
            {
                ClrHost host;
                if (entry.TryGetTarget(out host))
                    live.Add(entry);
            }
            if (added != null)
                live.Add(added);
            return live.ToArray();
        }
    }
}
