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

        Thread m_background;
        string m_caught;
        readonly ManualResetEvent m_raised = new ManualResetEvent(false);

        // Starts a thread that raises and catches while no call from native code is running; WaitForBackground
        // returns what it caught.
        public void StartBackground(string message)
        {
            var go = new ManualResetEvent(false);
            m_background = new Thread(() =>
            {
                go.WaitOne();
                m_caught = RaiseAndCatch(message);
                m_raised.Set();
            });
            m_background.IsBackground = true;
            m_background.Start();
            // Released only once this call has returned to native code.
            ThreadPool.QueueUserWorkItem(_ => { Thread.Sleep(50); go.Set(); });
        }

        public string WaitForBackground()
        {
            m_background.Join();
            return m_caught;
        }

        public bool HasRaised
        {
            get { return m_raised.WaitOne(0); }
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
