// Many domain members are obsolete on the platform; the wrapper offers them as the platform does.
#pragma warning disable 618

using System.Globalization;
using System.Reflection;
using System.Reflection.Emit;
using System.Runtime.InteropServices;
using System.Runtime.Remoting;
using System.Security;
using System.Security.Policy;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// Wrapper of a platform application domain for automation clients.
    /// </summary>
    /// <remarks>
    /// Members mirror the domain's public instance members in the order the platform's reflection lists
    /// them. The domain's events take the platform's handler delegates until the library's mirror
    /// delegates exist; their native-callback forms come with the event-callback registry.
    /// </remarks>
    [ComVisible(true)]
    public class AppDomain : IClrObject
    {
        internal System.AppDomain _AppDomain;

        public AppDomain(System.AppDomain appDomain)
        {
            _AppDomain = appDomain;
        }

        public static implicit operator AppDomain(System.AppDomain appDomain)
        {
            return appDomain == null ? null : new AppDomain(appDomain);
        }

        public static implicit operator System.AppDomain(AppDomain appDomain)
        {
            return appDomain == null ? null : appDomain._AppDomain;
        }

        public static explicit operator AppDomain(ClrObject clrObject)
        {
            if (clrObject == null)
                return null;
            return new AppDomain((System.AppDomain)ClrUtils.UnwrapObject(clrObject));
        }

        public static implicit operator ClrObject(AppDomain appDomain)
        {
            return appDomain == null ? null : ClrUtils.AsClrObject(appDomain._AppDomain);
        }

        [DispId(0)]
        public System.AppDomainSetup SetupInformation
        {
            get { return _AppDomain.SetupInformation; }
        }

        [DispId(1)]
        public ApplicationTrust ApplicationTrust
        {
            get { return _AppDomain.ApplicationTrust; }
        }

        [DispId(2)]
        public string BaseDirectory
        {
            get { return _AppDomain.BaseDirectory; }
        }

        [DispId(3)]
        public string RelativeSearchPath
        {
            get { return _AppDomain.RelativeSearchPath; }
        }

        [DispId(4)]
        public string DynamicDirectory
        {
            get { return _AppDomain.DynamicDirectory; }
        }

        [DispId(5)]
        public bool ShadowCopyFiles
        {
            get { return _AppDomain.ShadowCopyFiles; }
        }

        [DispId(6)]
        public string FriendlyName
        {
            get { return _AppDomain.FriendlyName; }
        }

        [DispId(7)]
        public Evidence Evidence
        {
            get { return _AppDomain.Evidence; }
        }

        [DispId(8)]
        public PermissionSet PermissionSet
        {
            get { return _AppDomain.PermissionSet; }
        }

        [DispId(9)]
        public bool IsHomogenous
        {
            get { return _AppDomain.IsHomogenous; }
        }

        [DispId(10)]
        public bool IsFullyTrusted
        {
            get { return _AppDomain.IsFullyTrusted; }
        }

        [DispId(11)]
        public System.AppDomainManager DomainManager
        {
            get { return _AppDomain.DomainManager; }
        }

        [DispId(12)]
        public System.ActivationContext ActivationContext
        {
            get { return _AppDomain.ActivationContext; }
        }

        [DispId(13)]
        public System.ApplicationIdentity ApplicationIdentity
        {
            get { return _AppDomain.ApplicationIdentity; }
        }

        [DispId(14)]
        public int Id
        {
            get { return _AppDomain.Id; }
        }

        [DispId(15)]
        public long MonitoringSurvivedMemorySize
        {
            get { return _AppDomain.MonitoringSurvivedMemorySize; }
        }

        [DispId(16)]
        public long MonitoringTotalAllocatedMemorySize
        {
            get { return _AppDomain.MonitoringTotalAllocatedMemorySize; }
        }

        [DispId(17)]
        public System.TimeSpan MonitoringTotalProcessorTime
        {
            get { return _AppDomain.MonitoringTotalProcessorTime; }
        }

        [DispId(18)]
        public void Add_AssemblyLoad(System.AssemblyLoadEventHandler handler)
        {
            if (handler != null)
                _AppDomain.AssemblyLoad += handler;
        }

        [DispId(19)]
        public void Remove_AssemblyLoad(System.AssemblyLoadEventHandler handler)
        {
            if (handler != null)
                _AppDomain.AssemblyLoad -= handler;
        }

        [DispId(20)]
        public void Add_AssemblyLoad(IntPtr unmanagedObject, IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Add_AssemblyLoad");
        }

        [DispId(21)]
        public void Remove_AssemblyLoad(IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Remove_AssemblyLoad");
        }

        [DispId(22)]
        public void Add_AssemblyLoad(IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Add_AssemblyLoad");
        }

        [DispId(23)]
        public void Remove_AssemblyLoad(System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Remove_AssemblyLoad");
        }

        [DispId(24)]
        public void Add_AssemblyResolve(System.ResolveEventHandler handler)
        {
            if (handler != null)
                _AppDomain.AssemblyResolve += handler;
        }

        [DispId(25)]
        public void Remove_AssemblyResolve(System.ResolveEventHandler handler)
        {
            if (handler != null)
                _AppDomain.AssemblyResolve -= handler;
        }

        [DispId(26)]
        public void Add_AssemblyResolve(IntPtr unmanagedObject, IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Add_AssemblyResolve");
        }

        [DispId(27)]
        public void Remove_AssemblyResolve(IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Remove_AssemblyResolve");
        }

        [DispId(28)]
        public void Add_AssemblyResolve(IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Add_AssemblyResolve");
        }

        [DispId(29)]
        public void Remove_AssemblyResolve(System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Remove_AssemblyResolve");
        }

        [DispId(30)]
        public void Add_DomainUnload(System.EventHandler handler)
        {
            if (handler != null)
                _AppDomain.DomainUnload += handler;
        }

        [DispId(31)]
        public void Remove_DomainUnload(System.EventHandler handler)
        {
            if (handler != null)
                _AppDomain.DomainUnload -= handler;
        }

        [DispId(32)]
        public void Add_DomainUnload(IntPtr unmanagedObject, IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Add_DomainUnload");
        }

        [DispId(33)]
        public void Remove_DomainUnload(IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Remove_DomainUnload");
        }

        [DispId(34)]
        public void Add_DomainUnload(IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Add_DomainUnload");
        }

        [DispId(35)]
        public void Remove_DomainUnload(System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Remove_DomainUnload");
        }

        [DispId(36)]
        public void Add_ProcessExit(System.EventHandler handler)
        {
            if (handler != null)
                _AppDomain.ProcessExit += handler;
        }

        [DispId(37)]
        public void Remove_ProcessExit(System.EventHandler handler)
        {
            if (handler != null)
                _AppDomain.ProcessExit -= handler;
        }

        [DispId(38)]
        public void Add_ProcessExit(IntPtr unmanagedObject, IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Add_ProcessExit");
        }

        [DispId(39)]
        public void Remove_ProcessExit(IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Remove_ProcessExit");
        }

        [DispId(40)]
        public void Add_ProcessExit(IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Add_ProcessExit");
        }

        [DispId(41)]
        public void Remove_ProcessExit(System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Remove_ProcessExit");
        }

        [DispId(42)]
        public void Add_ResourceResolve(System.ResolveEventHandler handler)
        {
            if (handler != null)
                _AppDomain.ResourceResolve += handler;
        }

        [DispId(43)]
        public void Remove_ResourceResolve(System.ResolveEventHandler handler)
        {
            if (handler != null)
                _AppDomain.ResourceResolve -= handler;
        }

        [DispId(44)]
        public void Add_ResourceResolve(IntPtr unmanagedObject, IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Add_ResourceResolve");
        }

        [DispId(45)]
        public void Remove_ResourceResolve(IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Remove_ResourceResolve");
        }

        [DispId(46)]
        public void Add_ResourceResolve(IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Add_ResourceResolve");
        }

        [DispId(47)]
        public void Remove_ResourceResolve(System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Remove_ResourceResolve");
        }

        [DispId(48)]
        public void Add_TypeResolve(System.ResolveEventHandler handler)
        {
            if (handler != null)
                _AppDomain.TypeResolve += handler;
        }

        [DispId(49)]
        public void Remove_TypeResolve(System.ResolveEventHandler handler)
        {
            if (handler != null)
                _AppDomain.TypeResolve -= handler;
        }

        [DispId(50)]
        public void Add_TypeResolve(IntPtr unmanagedObject, IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Add_TypeResolve");
        }

        [DispId(51)]
        public void Remove_TypeResolve(IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Remove_TypeResolve");
        }

        [DispId(52)]
        public void Add_TypeResolve(IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Add_TypeResolve");
        }

        [DispId(53)]
        public void Remove_TypeResolve(System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Remove_TypeResolve");
        }

        [DispId(54)]
        public void Add_UnhandledException(System.UnhandledExceptionEventHandler handler)
        {
            if (handler != null)
                _AppDomain.UnhandledException += handler;
        }

        [DispId(55)]
        public void Remove_UnhandledException(System.UnhandledExceptionEventHandler handler)
        {
            if (handler != null)
                _AppDomain.UnhandledException -= handler;
        }

        [DispId(56)]
        public void Add_UnhandledException(IntPtr unmanagedObject, IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Add_UnhandledException");
        }

        [DispId(57)]
        public void Remove_UnhandledException(IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Remove_UnhandledException");
        }

        [DispId(58)]
        public void Add_UnhandledException(IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Add_UnhandledException");
        }

        [DispId(59)]
        public void Remove_UnhandledException(System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Remove_UnhandledException");
        }

        [DispId(60)]
        public void Add_FirstChanceException(IntPtr unmanagedObject, IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Add_FirstChanceException");
        }

        [DispId(61)]
        public void Remove_FirstChanceException(IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Remove_FirstChanceException");
        }

        [DispId(62)]
        public void Add_FirstChanceException(IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Add_FirstChanceException");
        }

        [DispId(63)]
        public void Remove_FirstChanceException(System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Remove_FirstChanceException");
        }

        [DispId(64)]
        public void Add_ReflectionOnlyAssemblyResolve(System.ResolveEventHandler handler)
        {
            if (handler != null)
                _AppDomain.ReflectionOnlyAssemblyResolve += handler;
        }

        [DispId(65)]
        public void Remove_ReflectionOnlyAssemblyResolve(System.ResolveEventHandler handler)
        {
            if (handler != null)
                _AppDomain.ReflectionOnlyAssemblyResolve -= handler;
        }

        [DispId(66)]
        public void Add_ReflectionOnlyAssemblyResolve(IntPtr unmanagedObject, IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Add_ReflectionOnlyAssemblyResolve");
        }

        [DispId(67)]
        public void Remove_ReflectionOnlyAssemblyResolve(IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Remove_ReflectionOnlyAssemblyResolve");
        }

        [DispId(68)]
        public void Add_ReflectionOnlyAssemblyResolve(IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Add_ReflectionOnlyAssemblyResolve");
        }

        [DispId(69)]
        public void Remove_ReflectionOnlyAssemblyResolve(System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Remove_ReflectionOnlyAssemblyResolve");
        }

        [DispId(70)]
        public void AppendPrivatePath(string path)
        {
            _AppDomain.AppendPrivatePath(path);
        }

        [DispId(71)]
        public void ClearPrivatePath()
        {
            _AppDomain.ClearPrivatePath();
        }

        [DispId(72)]
        public void ClearShadowCopyPath()
        {
            _AppDomain.ClearShadowCopyPath();
        }

        [DispId(73)]
        public ObjectHandle CreateComInstanceFrom(string assemblyName, string typeName)
        {
            return _AppDomain.CreateComInstanceFrom(assemblyName, typeName);
        }

        [DispId(74)]
        public ObjectHandle CreateComInstanceFrom(string assemblyFile, string typeName, ByteArray hashValue,
                                                  System.Configuration.Assemblies.AssemblyHashAlgorithm hashAlgorithm)
        {
            return _AppDomain.CreateComInstanceFrom(assemblyFile, typeName, ListConversions.ToBytes(hashValue),
                                                    hashAlgorithm);
        }

        [DispId(75)]
        public ObjectHandle CreateInstance(string assemblyName, string typeName)
        {
            return _AppDomain.CreateInstance(assemblyName, typeName);
        }

        [DispId(76)]
        public ObjectHandle CreateInstance(string assemblyName, string typeName, ObjectArray activationAttributes)
        {
            return _AppDomain.CreateInstance(assemblyName, typeName, ListConversions.ToObjects(activationAttributes));
        }

        [DispId(77)]
        public ObjectHandle CreateInstance(string assemblyName, string typeName, bool ignoreCase,
                                           BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                           CultureInfo culture, ObjectArray activationAttributes,
                                           Evidence securityAttributes)
        {
            return _AppDomain.CreateInstance(assemblyName, typeName, ignoreCase, bindingAttr, binder,
                                             ListConversions.ToObjects(args), culture,
                                             ListConversions.ToObjects(activationAttributes), securityAttributes);
        }

        [DispId(78)]
        public object CreateInstanceAndUnwrap(string assemblyName, string typeName)
        {
            return _AppDomain.CreateInstanceAndUnwrap(assemblyName, typeName);
        }

        [DispId(79)]
        public ClrObject CreateInstanceAndUnwrap_(string assemblyName, string typeName)
        {
            return ClrUtils.AsClrObject(_AppDomain.CreateInstanceAndUnwrap(assemblyName, typeName));
        }

        [DispId(80)]
        public object CreateInstanceAndUnwrap(string assemblyName, string typeName, ObjectArray activationAttributes)
        {
            return _AppDomain.CreateInstanceAndUnwrap(assemblyName, typeName,
                                                      ListConversions.ToObjects(activationAttributes));
        }

        [DispId(81)]
        public ClrObject CreateInstanceAndUnwrap_(string assemblyName, string typeName,
                                                  ObjectArray activationAttributes)
        {
            return ClrUtils.AsClrObject(CreateInstanceAndUnwrap(assemblyName, typeName, activationAttributes));
        }

        [DispId(82)]
        public object CreateInstanceAndUnwrap(string assemblyName, string typeName, bool ignoreCase,
                                              BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                              CultureInfo culture, ObjectArray activationAttributes,
                                              Evidence securityAttributes)
        {
            return _AppDomain.CreateInstanceAndUnwrap(assemblyName, typeName, ignoreCase, bindingAttr, binder,
                                                      ListConversions.ToObjects(args), culture,
                                                      ListConversions.ToObjects(activationAttributes),
                                                      securityAttributes);
        }

        [DispId(83)]
        public ClrObject CreateInstanceAndUnwrap_(string assemblyName, string typeName, bool ignoreCase,
                                                  BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                                  CultureInfo culture, ObjectArray activationAttributes,
                                                  Evidence securityAttributes)
        {
            return ClrUtils.AsClrObject(CreateInstanceAndUnwrap(assemblyName, typeName, ignoreCase, bindingAttr,
                                                                binder, args, culture, activationAttributes,
                                                                securityAttributes));
        }

        [DispId(84)]
        public ObjectHandle CreateInstance(string assemblyName, string typeName, bool ignoreCase,
                                           BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                           CultureInfo culture, ObjectArray activationAttributes)
        {
            return _AppDomain.CreateInstance(assemblyName, typeName, ignoreCase, bindingAttr, binder,
                                             ListConversions.ToObjects(args), culture,
                                             ListConversions.ToObjects(activationAttributes));
        }

        [DispId(85)]
        public object CreateInstanceAndUnwrap(string assemblyName, string typeName, bool ignoreCase,
                                              BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                              CultureInfo culture, ObjectArray activationAttributes)
        {
            return _AppDomain.CreateInstanceAndUnwrap(assemblyName, typeName, ignoreCase, bindingAttr, binder,
                                                      ListConversions.ToObjects(args), culture,
                                                      ListConversions.ToObjects(activationAttributes));
        }

        [DispId(86)]
        public ClrObject CreateInstanceAndUnwrap_(string assemblyName, string typeName, bool ignoreCase,
                                                  BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                                  CultureInfo culture, ObjectArray activationAttributes)
        {
            return ClrUtils.AsClrObject(CreateInstanceAndUnwrap(assemblyName, typeName, ignoreCase, bindingAttr,
                                                                binder, args, culture, activationAttributes));
        }

        [DispId(87)]
        public ObjectHandle CreateInstanceFrom(string assemblyFile, string typeName, bool ignoreCase,
                                               BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                               CultureInfo culture, ObjectArray activationAttributes)
        {
            return _AppDomain.CreateInstanceFrom(assemblyFile, typeName, ignoreCase, bindingAttr, binder,
                                                 ListConversions.ToObjects(args), culture,
                                                 ListConversions.ToObjects(activationAttributes));
        }

        [DispId(88)]
        public object CreateInstanceFromAndUnwrap(string assemblyFile, string typeName, bool ignoreCase,
                                                  BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                                  CultureInfo culture, ObjectArray activationAttributes)
        {
            return _AppDomain.CreateInstanceFromAndUnwrap(assemblyFile, typeName, ignoreCase, bindingAttr, binder,
                                                          ListConversions.ToObjects(args), culture,
                                                          ListConversions.ToObjects(activationAttributes));
        }

        [DispId(89)]
        public ClrObject CreateInstanceFromAndUnwrap_(string assemblyFile, string typeName, bool ignoreCase,
                                                      BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                                      CultureInfo culture, ObjectArray activationAttributes)
        {
            return ClrUtils.AsClrObject(CreateInstanceFromAndUnwrap(assemblyFile, typeName, ignoreCase, bindingAttr,
                                                                    binder, args, culture, activationAttributes));
        }

        [DispId(90)]
        public ObjectHandle CreateInstanceFrom(string assemblyFile, string typeName)
        {
            return _AppDomain.CreateInstanceFrom(assemblyFile, typeName);
        }

        [DispId(91)]
        public ObjectHandle CreateInstanceFrom(string assemblyFile, string typeName, ObjectArray activationAttributes)
        {
            return _AppDomain.CreateInstanceFrom(assemblyFile, typeName,
                                                 ListConversions.ToObjects(activationAttributes));
        }

        [DispId(92)]
        public ObjectHandle CreateInstanceFrom(string assemblyFile, string typeName, bool ignoreCase,
                                               BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                               CultureInfo culture, ObjectArray activationAttributes,
                                               Evidence securityAttributes)
        {
            return _AppDomain.CreateInstanceFrom(assemblyFile, typeName, ignoreCase, bindingAttr, binder,
                                                 ListConversions.ToObjects(args), culture,
                                                 ListConversions.ToObjects(activationAttributes), securityAttributes);
        }

        [DispId(93)]
        public object CreateInstanceFromAndUnwrap(string assemblyName, string typeName)
        {
            return _AppDomain.CreateInstanceFromAndUnwrap(assemblyName, typeName);
        }

        [DispId(94)]
        public ClrObject CreateInstanceFromAndUnwrap_(string assemblyName, string typeName)
        {
            return ClrUtils.AsClrObject(_AppDomain.CreateInstanceFromAndUnwrap(assemblyName, typeName));
        }

        [DispId(95)]
        public object CreateInstanceFromAndUnwrap(string assemblyName, string typeName, ObjectArray activationAttributes)
        {
            return _AppDomain.CreateInstanceFromAndUnwrap(assemblyName, typeName,
                                                          ListConversions.ToObjects(activationAttributes));
        }

        [DispId(96)]
        public ClrObject CreateInstanceFromAndUnwrap_(string assemblyName, string typeName,
                                                      ObjectArray activationAttributes)
        {
            return ClrUtils.AsClrObject(CreateInstanceFromAndUnwrap(assemblyName, typeName, activationAttributes));
        }

        [DispId(97)]
        public object CreateInstanceFromAndUnwrap(string assemblyName, string typeName, bool ignoreCase,
                                                  BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                                  CultureInfo culture, ObjectArray activationAttributes,
                                                  Evidence securityAttributes)
        {
            return _AppDomain.CreateInstanceFromAndUnwrap(assemblyName, typeName, ignoreCase, bindingAttr, binder,
                                                          ListConversions.ToObjects(args), culture,
                                                          ListConversions.ToObjects(activationAttributes),
                                                          securityAttributes);
        }

        [DispId(98)]
        public ClrObject CreateInstanceFromAndUnwrap_(string assemblyName, string typeName, bool ignoreCase,
                                                      BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                                      CultureInfo culture, ObjectArray activationAttributes,
                                                      Evidence securityAttributes)
        {
            return ClrUtils.AsClrObject(CreateInstanceFromAndUnwrap(assemblyName, typeName, ignoreCase, bindingAttr,
                                                                    binder, args, culture, activationAttributes,
                                                                    securityAttributes));
        }

        [DispId(99)]
        public AssemblyBuilder DefineDynamicAssembly(Reflection.AssemblyName name, AssemblyBuilderAccess access)
        {
            return _AppDomain.DefineDynamicAssembly(name, access);
        }

        [DispId(100)]
        public AssemblyBuilder DefineDynamicAssembly(Reflection.AssemblyName name, AssemblyBuilderAccess access,
                                                     Evidence evidence)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, evidence);
        }

        [DispId(101)]
        public AssemblyBuilder DefineDynamicAssembly(Reflection.AssemblyName name, AssemblyBuilderAccess access,
                                                     string dir)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, dir);
        }

        [DispId(102)]
        public AssemblyBuilder DefineDynamicAssembly(Reflection.AssemblyName name, AssemblyBuilderAccess access,
                                                     string dir, Evidence evidence)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, dir, evidence);
        }

        [DispId(103)]
        public AssemblyBuilder DefineDynamicAssembly(Reflection.AssemblyName name, AssemblyBuilderAccess access,
                                                     PermissionSet requiredPermissions,
                                                     PermissionSet optionalPermissions,
                                                     PermissionSet refusedPermissions)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, requiredPermissions, optionalPermissions,
                                                    refusedPermissions);
        }

        [DispId(104)]
        public AssemblyBuilder DefineDynamicAssembly(Reflection.AssemblyName name, AssemblyBuilderAccess access,
                                                     Evidence evidence, PermissionSet requiredPermissions,
                                                     PermissionSet optionalPermissions,
                                                     PermissionSet refusedPermissions)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, evidence, requiredPermissions, optionalPermissions,
                                                    refusedPermissions);
        }

        [DispId(105)]
        public AssemblyBuilder DefineDynamicAssembly(Reflection.AssemblyName name, AssemblyBuilderAccess access,
                                                     string dir, PermissionSet requiredPermissions,
                                                     PermissionSet optionalPermissions,
                                                     PermissionSet refusedPermissions)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, dir, requiredPermissions, optionalPermissions,
                                                    refusedPermissions);
        }

        [DispId(106)]
        public AssemblyBuilder DefineDynamicAssembly(Reflection.AssemblyName name, AssemblyBuilderAccess access,
                                                     string dir, Evidence evidence, PermissionSet requiredPermissions,
                                                     PermissionSet optionalPermissions,
                                                     PermissionSet refusedPermissions)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, dir, evidence, requiredPermissions,
                                                    optionalPermissions, refusedPermissions);
        }

        [DispId(107)]
        public AssemblyBuilder DefineDynamicAssembly(Reflection.AssemblyName name, AssemblyBuilderAccess access,
                                                     string dir, Evidence evidence, PermissionSet requiredPermissions,
                                                     PermissionSet optionalPermissions,
                                                     PermissionSet refusedPermissions, bool isSynchronized)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, dir, evidence, requiredPermissions,
                                                    optionalPermissions, refusedPermissions, isSynchronized);
        }

        [DispId(108)]
        public AssemblyBuilder DefineDynamicAssembly(
            Reflection.AssemblyName name, AssemblyBuilderAccess access, string dir, Evidence evidence,
            PermissionSet requiredPermissions, PermissionSet optionalPermissions, PermissionSet refusedPermissions,
            bool isSynchronized, System.Collections.Generic.IEnumerable<CustomAttributeBuilder> assemblyAttributes)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, dir, evidence, requiredPermissions,
                                                    optionalPermissions, refusedPermissions, isSynchronized,
                                                    assemblyAttributes);
        }

        [DispId(109)]
        public AssemblyBuilder DefineDynamicAssembly(
            Reflection.AssemblyName name, AssemblyBuilderAccess access,
            System.Collections.Generic.IEnumerable<CustomAttributeBuilder> assemblyAttributes)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, assemblyAttributes);
        }

        [DispId(110)]
        public AssemblyBuilder DefineDynamicAssembly(
            Reflection.AssemblyName name, AssemblyBuilderAccess access, string dir, bool isSynchronized,
            System.Collections.Generic.IEnumerable<CustomAttributeBuilder> assemblyAttributes)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, dir, isSynchronized, assemblyAttributes);
        }

        [DispId(111)]
        public AssemblyBuilder DefineDynamicAssembly(
            Reflection.AssemblyName name, AssemblyBuilderAccess access,
            System.Collections.Generic.IEnumerable<CustomAttributeBuilder> assemblyAttributes,
            SecurityContextSource securityContextSource)
        {
            return _AppDomain.DefineDynamicAssembly(name, access, assemblyAttributes, securityContextSource);
        }

        [DispId(112)]
        public void DoCallBack(System.CrossAppDomainDelegate callBackDelegate)
        {
            _AppDomain.DoCallBack(callBackDelegate);
        }

        [DispId(113)]
        public int ExecuteAssembly(string assemblyFile)
        {
            return _AppDomain.ExecuteAssembly(assemblyFile);
        }

        [DispId(114)]
        public int ExecuteAssembly(string assemblyFile, Evidence assemblySecurity)
        {
            return _AppDomain.ExecuteAssembly(assemblyFile, assemblySecurity);
        }

        [DispId(115)]
        public int ExecuteAssembly(string assemblyFile, Evidence assemblySecurity, string[] args)
        {
            return _AppDomain.ExecuteAssembly(assemblyFile, assemblySecurity, args);
        }

        [DispId(116)]
        public int ExecuteAssembly(string assemblyFile, Evidence assemblySecurity, string[] args, ByteArray hashValue,
                                   System.Configuration.Assemblies.AssemblyHashAlgorithm hashAlgorithm)
        {
            return _AppDomain.ExecuteAssembly(assemblyFile, assemblySecurity, args, ListConversions.ToBytes(hashValue),
                                              hashAlgorithm);
        }

        [DispId(117)]
        public int ExecuteAssembly(string assemblyFile, string[] args)
        {
            return _AppDomain.ExecuteAssembly(assemblyFile, args);
        }

        [DispId(118)]
        public int ExecuteAssembly(string assemblyFile, string[] args, ByteArray hashValue,
                                   System.Configuration.Assemblies.AssemblyHashAlgorithm hashAlgorithm)
        {
            return _AppDomain.ExecuteAssembly(assemblyFile, args, ListConversions.ToBytes(hashValue), hashAlgorithm);
        }

        [DispId(119)]
        public System.Reflection.Assembly[] GetAssemblies()
        {
            return _AppDomain.GetAssemblies();
        }

        [DispId(120)]
        public object GetData(string name)
        {
            return _AppDomain.GetData(name);
        }

        [DispId(121)]
        public ClrObject GetData_(string name)
        {
            return ClrUtils.AsClrObject(_AppDomain.GetData(name));
        }

        [DispId(122)]
        public object InitializeLifetimeService()
        {
            return _AppDomain.InitializeLifetimeService();
        }

        [DispId(123)]
        public ClrObject InitializeLifetimeService_()
        {
            return ClrUtils.AsClrObject(_AppDomain.InitializeLifetimeService());
        }

        [DispId(124)]
        public Reflection.Assembly Load(Reflection.AssemblyName assemblyRef)
        {
            return _AppDomain.Load((System.Reflection.AssemblyName)assemblyRef);
        }

        [DispId(125)]
        public Reflection.Assembly Load(Reflection.AssemblyName assemblyRef, Evidence assemblySecurity)
        {
            return _AppDomain.Load((System.Reflection.AssemblyName)assemblyRef, assemblySecurity);
        }

        [DispId(126)]
        public Reflection.Assembly Load(string assemblyString)
        {
            return _AppDomain.Load(assemblyString);
        }

        [DispId(127)]
        public Reflection.Assembly Load(string assemblyString, Evidence assemblySecurity)
        {
            return _AppDomain.Load(assemblyString, assemblySecurity);
        }

        [DispId(128)]
        public Reflection.Assembly Load(ByteArray rawAssembly)
        {
            return _AppDomain.Load(ListConversions.ToBytes(rawAssembly));
        }

        [DispId(129)]
        public Reflection.Assembly Load(ByteArray rawAssembly, ByteArray rawSymbolStore)
        {
            return _AppDomain.Load(ListConversions.ToBytes(rawAssembly), ListConversions.ToBytes(rawSymbolStore));
        }

        [DispId(130)]
        public Reflection.Assembly Load(ByteArray rawAssembly, ByteArray rawSymbolStore, Evidence securityEvidence)
        {
            return _AppDomain.Load(ListConversions.ToBytes(rawAssembly), ListConversions.ToBytes(rawSymbolStore),
                                   securityEvidence);
        }

        [DispId(131)]
        public void SetAppDomainPolicy(PolicyLevel domainPolicy)
        {
            _AppDomain.SetAppDomainPolicy(domainPolicy);
        }

        [DispId(132)]
        public void SetCachePath(string path)
        {
            _AppDomain.SetCachePath(path);
        }

        [DispId(133)]
        public void SetPrincipalPolicy(System.Security.Principal.PrincipalPolicy policy)
        {
            _AppDomain.SetPrincipalPolicy(policy);
        }

        [DispId(134)]
        public void SetShadowCopyFiles()
        {
            _AppDomain.SetShadowCopyFiles();
        }

        [DispId(135)]
        public void SetShadowCopyPath(string path)
        {
            _AppDomain.SetShadowCopyPath(path);
        }

        [DispId(136)]
        public void SetThreadPrincipal(System.Security.Principal.IPrincipal principal)
        {
            _AppDomain.SetThreadPrincipal(principal);
        }

        [DispId(137)]
        public bool IsFinalizingForUnload()
        {
            return _AppDomain.IsFinalizingForUnload();
        }

        [DispId(138)]
        public void SetData(string name, object data)
        {
            _AppDomain.SetData(name, ClrUtils.UnwrapObject(data));
        }

        [DispId(139)]
        public void SetData(string name, ClrObject data)
        {
            _AppDomain.SetData(name, ClrUtils.UnwrapObject(data));
        }

        [DispId(140)]
        public void SetData(string name, object data, IPermission permission)
        {
            _AppDomain.SetData(name, ClrUtils.UnwrapObject(data), permission);
        }

        [DispId(141)]
        public void SetData(string name, ClrObject data, IPermission permission)
        {
            _AppDomain.SetData(name, ClrUtils.UnwrapObject(data), permission);
        }

        [DispId(142)]
        public void SetDynamicBase(string path)
        {
            _AppDomain.SetDynamicBase(path);
        }

        [DispId(143)]
        public override string ToString()
        {
            return _AppDomain.ToString();
        }

        [DispId(144)]
        public string ApplyPolicy(string assemblyName)
        {
            return _AppDomain.ApplyPolicy(assemblyName);
        }

        [DispId(145)]
        public int ExecuteAssemblyByName(string assemblyName)
        {
            return _AppDomain.ExecuteAssemblyByName(assemblyName);
        }

        [DispId(146)]
        public int ExecuteAssemblyByName(string assemblyName, Evidence assemblySecurity)
        {
            return _AppDomain.ExecuteAssemblyByName(assemblyName, assemblySecurity);
        }

        [DispId(147)]
        public int ExecuteAssemblyByName(string assemblyName, Evidence assemblySecurity, string[] args)
        {
            return _AppDomain.ExecuteAssemblyByName(assemblyName, assemblySecurity, args);
        }

        [DispId(148)]
        public int ExecuteAssemblyByName(Reflection.AssemblyName assemblyName, Evidence assemblySecurity,
                                         string[] args)
        {
            return _AppDomain.ExecuteAssemblyByName((System.Reflection.AssemblyName)assemblyName, assemblySecurity,
                                                    args);
        }

        [DispId(149)]
        public int ExecuteAssemblyByName(string assemblyName, string[] args)
        {
            return _AppDomain.ExecuteAssemblyByName(assemblyName, args);
        }

        [DispId(150)]
        public int ExecuteAssemblyByName(Reflection.AssemblyName assemblyName, string[] args)
        {
            return _AppDomain.ExecuteAssemblyByName((System.Reflection.AssemblyName)assemblyName, args);
        }

        [DispId(151)]
        public bool IsDefaultAppDomain()
        {
            return _AppDomain.IsDefaultAppDomain();
        }

        [DispId(152)]
        public System.Reflection.Assembly[] ReflectionOnlyGetAssemblies()
        {
            return _AppDomain.ReflectionOnlyGetAssemblies();
        }

        /// <summary>Null when the switch is not set.</summary>
        [DispId(153)]
        public bool? IsCompatibilitySwitchSet(string value)
        {
            return _AppDomain.IsCompatibilitySwitchSet(value);
        }

        [DispId(154)]
        public ObjRef CreateObjRef(Type requestedType)
        {
            return _AppDomain.CreateObjRef(requestedType);
        }

        [DispId(155)]
        public object GetLifetimeService()
        {
            return _AppDomain.GetLifetimeService();
        }

        [DispId(156)]
        public ClrObject GetLifetimeService_()
        {
            return ClrUtils.AsClrObject(_AppDomain.GetLifetimeService());
        }

        [DispId(157)]
        public override bool Equals(object obj)
        {
            return _AppDomain.Equals(ClrUtils.UnwrapObject(obj));
        }

        [DispId(158)]
        public bool Equals(ClrObject obj)
        {
            return _AppDomain.Equals(ClrUtils.UnwrapObject(obj));
        }

        [DispId(159)]
        public override int GetHashCode()
        {
            return _AppDomain.GetHashCode();
        }

        [DispId(160)]
        public System.MarshalByRefObject AsMarshalByRefObject()
        {
            return _AppDomain;
        }

        [DispId(161)]
        public System._AppDomain AsIAppDomain()
        {
            return _AppDomain;
        }

        [DispId(162)]
        public System.Security.IEvidenceFactory AsIEvidenceFactory()
        {
            return _AppDomain;
        }

        [DispId(163)]
        public new Type GetType()
        {
            return new Type(_AppDomain.GetType());
        }

        [DispId(164)]
        public Type GetWrappedType()
        {
            return new Type(base.GetType());
        }

        [DispId(165)]
        public object Unwrap()
        {
            return _AppDomain;
        }

        [DispId(166)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_AppDomain);
        }

        [DispId(167)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_AppDomain);
        }
    }
}
