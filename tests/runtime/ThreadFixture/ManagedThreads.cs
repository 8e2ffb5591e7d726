// Exceptions raised and caught on threads that managed code starts itself, for the first-chance tests.
using System;
using System.Threading;
using System.Threading.Tasks;

namespace ThreadFixture
{
    public class ManagedThreads
    {
        static string RaiseAndCatch(string message)
        {
            try
            {
                throw new InvalidOperationException(message);
            }
            catch (InvalidOperationException e)
            {
                return e.Message;
            }
        }

        static object s_nothing;

        // A null dereference, raised by the runtime from a hardware fault.
        static string DereferenceNull(string message)
        {
            try
            {
                return s_nothing.ToString();
            }
            catch (NullReferenceException)
            {
                return message;
            }
        }

        public string NullOnNewThread(string message)
        {
            string caught = null;
            var thread = new Thread(() => caught = DereferenceNull(message));
            thread.Start();
            thread.Join();
            return caught;
        }

        // On a Thread of its own; returns what the thread caught.
        public string OnNewThread(string message)
        {
            string caught = null;
            var thread = new Thread(() => caught = RaiseAndCatch(message));
            thread.Start();
            thread.Join();
            return caught;
        }

        // On a thread-pool thread.
        public string OnThreadPool(string message)
        {
            return Task.Run(() => RaiseAndCatch(message)).Result;
        }

        // On a timer's thread, which the runtime starts on its own.
        public string OnTimer(string message)
        {
            string caught = null;
            using (var done = new ManualResetEvent(false))
            using (new Timer(_ => { caught = RaiseAndCatch(message); done.Set(); }, null, 0, Timeout.Infinite))
            {
                done.WaitOne();
            }
            return caught;
        }
    }
}
