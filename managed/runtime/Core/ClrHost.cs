using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// The root automation object of the library: owns the service objects and offers the name-based
    /// entry operations. Native code obtains one through the library's GetClrHostEntryPoint export.
    /// </summary>
    [ComVisible(true)]
    [Guid("C1013EF4-E8E8-4976-9337-644D2C38B417")]
    public partial class ClrHost : System.MarshalByRefObject
    {
        private Activator m_activator;
        private Reflection.AssemblyHelper m_assemblyHelper;
        private TypeHelper m_typeHelper;
        private Runtime.InteropServices.Marshal m_marshal;
        private AppDomain m_appDomain;
        private AppDomainHelper m_appDomainHelper;
        private ClrDataTypeHelper m_clrDataTypeHelper;
        private GC m_gc;
        private Convert m_convert;
        private volatile Exception m_lastClrException;
        private static volatile Exception m_staticlastClrException;

        public ClrHost()
        {
            m_activator = new Activator();
            m_assemblyHelper = new Reflection.AssemblyHelper();
            m_typeHelper = new TypeHelper();
            m_marshal = new Runtime.InteropServices.Marshal();
            m_appDomain = new AppDomain(System.AppDomain.CurrentDomain);
            m_appDomainHelper = new AppDomainHelper();
            m_clrDataTypeHelper = new ClrDataTypeHelper();
            m_convert = new Convert();
            m_gc = new GC();
            ExceptionHelper.RegisterHost(this);
            ClrEventCallbacks.OpenRegistry();
        }

        /// <summary>
        /// True exactly when the library's own assembly version is the one given, part by part.
        /// Fails after <see cref="Dispose"/>, which drops the assembly service it reads the version through.
        /// </summary>
        [DispId(201)]
        public bool ValidateFileVersion(int MajorVersion, int MinorVersion, int BuildNo, int Release)
        {
            Reflection.AssemblyHelper assemblyHelper = m_assemblyHelper;
            if (assemblyHelper == null)
                throw new System.ObjectDisposedException(typeof(ClrHost).Name);
            System.Version version = assemblyHelper.GetExecutingAssembly().GetName().Version;
            return version.Major == MajorVersion && version.Minor == MinorVersion && version.Build == BuildNo &&
                   version.Revision == Release;
        }

        [DispId(0)]
        public Activator Activator
        {
            get { return m_activator; }
        }

        [DispId(1)]
        public Reflection.AssemblyHelper AssemblyHelper
        {
            get { return m_assemblyHelper; }
        }

        [DispId(2)]
        public AppDomain AppDomain
        {
            get { return m_appDomain; }
        }

        [DispId(3)]
        public GC GC
        {
            get { return m_gc; }
        }

        [DispId(4)]
        public Runtime.InteropServices.Marshal Marshal
        {
            get { return m_marshal; }
        }

        [DispId(5)]
        public AppDomainHelper AppDomainHelper
        {
            get { return m_appDomainHelper; }
        }

        [DispId(6)]
        public ClrDataTypeHelper ClrDataTypeHelper
        {
            get { return m_clrDataTypeHelper; }
        }

        [DispId(7)]
        public Convert ClrConvert
        {
            get { return m_convert; }
        }

        [DispId(8)]
        public TypeHelper TypeHelper
        {
            get { return m_typeHelper; }
        }

        /// <summary>
        /// Drops the service objects, empties the event-object registry and runs a full collection.
        /// The exception records and the first-chance hook stay.
        /// </summary>
        [DispId(79)]
        public void Dispose()
        {
            m_activator = null;
            m_assemblyHelper = null;
            m_typeHelper = null;
            m_marshal = null;
            m_appDomain = null;
            m_appDomainHelper = null;
            m_clrDataTypeHelper = null;
            m_gc = null;
            m_convert = null;
            ClrEventCallbacks.ClearRegistry();
            System.GC.Collect();
            System.GC.WaitForPendingFinalizers();
        }

        /// <summary>Builds a new host for the GetClrHostEntryPoint export; never raises.</summary>
        internal static int GetClrHostEntryPoint(out object clrHostObject)
        {
            clrHostObject = null;
            try
            {
                clrHostObject = new ClrHost();
                return 0;
            }
            catch (System.Exception e)
            {
                return System.Runtime.InteropServices.Marshal.GetHRForException(e);
            }
        }
    }
}
