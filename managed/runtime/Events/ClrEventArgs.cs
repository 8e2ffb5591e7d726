using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>
    /// What a proxied event hands the native callback: the event, its platform event args, every
    /// argument of the invocation, and the registration it came through. One new instance per call.
    /// </summary>
    [ComVisible(true)]
    public class ClrEventArgs : System.EventArgs
    {
        private System.Reflection.EventInfo m_eventInfo;
        // The wrappers are made when first read: most callbacks read one or two properties.
        private System.EventArgs m_platformEventArgs;
        private EventArgs m_eventArgs;
        private object[] m_parameters;
        private ObjectArray m_eventParams;
        private IntPtr m_callBackFunction;
        private Type m_eventHandlerType;
        private string m_eventName;

        public ClrEventArgs()
        {
        }

        public ClrEventArgs(System.Reflection.EventInfo eventInfo, System.EventArgs eventArgs, object[] parameters)
        {
            m_eventInfo = eventInfo;
            m_platformEventArgs = eventArgs;
            m_parameters = parameters ?? new object[0];
            m_eventName = eventInfo == null ? null : eventInfo.Name;
        }

        internal ClrEventArgs(ClrCallBack callBack, System.EventArgs eventArgs, object[] parameters)
            : this(callBack.EventInfo, eventArgs, parameters)
        {
            m_callBackFunction = callBack.CallBackFunction;
            m_eventHandlerType = callBack.EventHandlerType;
            m_eventName = callBack.EventName;
        }

        /// <summary>The event's reflection record; null on the method-argument route.</summary>
        [DispId(0)]
        public System.Reflection.EventInfo EventInfo
        {
            get { return m_eventInfo; }
            set { m_eventInfo = value; }
        }

        /// <summary>The platform event args when the handler has the (object sender, EventArgs e) shape.</summary>
        [DispId(1)]
        public EventArgs EventArgs
        {
            get
            {
                if (m_eventArgs == null && m_platformEventArgs != null)
                    m_eventArgs = EventArgs.Of(m_platformEventArgs);
                return m_eventArgs;
            }
            set
            {
                m_eventArgs = value;
                m_platformEventArgs = null;
            }
        }

        /// <summary>Every argument of the platform invocation, in order.</summary>
        [DispId(2)]
        public ObjectArray EventParams
        {
            get
            {
                if (m_eventParams == null && m_parameters != null)
                    m_eventParams = new ObjectArray(m_parameters);
                return m_eventParams;
            }
            set
            {
                m_eventParams = value;
                m_parameters = null;
            }
        }

        /// <summary>The registered native function; null for registrations made with a delegate.</summary>
        [DispId(3)]
        public IntPtr CallBackFunction
        {
            get { return m_callBackFunction; }
        }

        [DispId(4)]
        public Type EventHandlerType
        {
            get { return m_eventHandlerType; }
        }

        /// <summary>The event's declared name; on the method-argument route the invoked method's name.</summary>
        [DispId(5)]
        public string EventName
        {
            get { return m_eventName; }
        }
    }
}
