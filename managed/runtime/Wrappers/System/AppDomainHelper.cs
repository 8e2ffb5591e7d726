using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>
    /// The static members of the platform's application domain class as instance members.
    /// </summary>
    [ComVisible(true)]
    public class AppDomainHelper
    {
        /// <summary>A new wrapper of the current domain on each read.</summary>
        [DispId(0)]
        public AppDomain CurrentDomain
        {
            get { return new AppDomain(System.AppDomain.CurrentDomain); }
        }

        [DispId(1)]
        public bool MonitoringIsEnabled
        {
            get { return System.AppDomain.MonitoringIsEnabled; }
            set { System.AppDomain.MonitoringIsEnabled = value; }
        }

        [DispId(2)]
        public long MonitoringSurvivedProcessMemorySize
        {
            get { return System.AppDomain.MonitoringSurvivedProcessMemorySize; }
        }

        [DispId(3)]
        public void Unload(AppDomain domain)
        {
            System.AppDomain.Unload(domain);
        }

        [DispId(4)]
        public AppDomain CreateDomain(string friendlyName, System.Security.Policy.Evidence securityInfo)
        {
            return System.AppDomain.CreateDomain(friendlyName, securityInfo);
        }

        [DispId(5)]
        public AppDomain CreateDomain(string friendlyName, System.Security.Policy.Evidence securityInfo,
                                      string appBasePath, string appRelativeSearchPath, bool shadowCopyFiles)
        {
            return System.AppDomain.CreateDomain(friendlyName, securityInfo, appBasePath, appRelativeSearchPath,
                                                 shadowCopyFiles);
        }

        [DispId(6)]
        public AppDomain CreateDomain(string friendlyName)
        {
            return System.AppDomain.CreateDomain(friendlyName);
        }

        [DispId(7)]
        public AppDomain CreateDomain(string friendlyName, System.Security.Policy.Evidence securityInfo,
                                      System.AppDomainSetup info)
        {
            return System.AppDomain.CreateDomain(friendlyName, securityInfo, info);
        }

        [DispId(8)]
        public AppDomain CreateDomain(string friendlyName, System.Security.Policy.Evidence securityInfo,
                                      System.AppDomainSetup info, System.Security.PermissionSet grantSet,
                                      System.Security.Policy.StrongName[] fullTrustAssemblies)
        {
            return System.AppDomain.CreateDomain(friendlyName, securityInfo, info, grantSet, fullTrustAssemblies);
        }

        [DispId(9)]
        public AppDomain CreateDomain(string friendlyName, System.Security.Policy.Evidence securityInfo,
                                      string appBasePath, string appRelativeSearchPath, bool shadowCopyFiles,
                                      System.AppDomainInitializer adInit, string[] adInitArgs)
        {
            return System.AppDomain.CreateDomain(friendlyName, securityInfo, appBasePath, appRelativeSearchPath,
                                                 shadowCopyFiles, adInit, adInitArgs);
        }

        public AppDomainHelper()
        {
        }
    }
}
