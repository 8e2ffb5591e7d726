using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi.Reflection
{
    /// <summary>
    /// Wrapper of a platform <see cref="System.Reflection.Assembly"/> for automation clients.
    /// </summary>
    /// <remarks>
    /// Members mirror the assembly's public instance members in the order the platform's reflection lists
    /// them. Reflection objects for which the library has no wrapper yet are passed as the platform's.
    /// </remarks>
    [ComVisible(true)]
    public class Assembly : IClrObject
    {
        internal System.Reflection.Assembly _Assembly;

        public Assembly(System.Reflection.Assembly assembly)
        {
            _Assembly = assembly;
        }

        public static implicit operator Assembly(System.Reflection.Assembly assembly)
        {
            return assembly == null ? null : new Assembly(assembly);
        }

        public static implicit operator System.Reflection.Assembly(Assembly assembly)
        {
            return assembly == null ? null : assembly._Assembly;
        }

        public static explicit operator Assembly(ClrObject clrObject)
        {
            if (clrObject == null)
                return null;
            return new Assembly((System.Reflection.Assembly)ClrUtils.UnwrapObject(clrObject));
        }

        public static implicit operator ClrObject(Assembly assembly)
        {
            return assembly == null ? null : ClrUtils.AsClrObject(assembly._Assembly);
        }

        [DispId(0)]
        public string CodeBase
        {
            get { return _Assembly.CodeBase; }
        }

        [DispId(1)]
        public string EscapedCodeBase
        {
            get { return _Assembly.EscapedCodeBase; }
        }

        [DispId(2)]
        public string FullName
        {
            get { return _Assembly.FullName; }
        }

        [DispId(3)]
        public MethodInfo EntryPoint
        {
            get { return _Assembly.EntryPoint; }
        }

        [DispId(4)]
        public System.Security.Policy.Evidence Evidence
        {
            get { return _Assembly.Evidence; }
        }

        [DispId(5)]
        public string Location
        {
            get { return _Assembly.Location; }
        }

        [DispId(6)]
        public string ImageRuntimeVersion
        {
            get { return _Assembly.ImageRuntimeVersion; }
        }

        [DispId(7)]
        public long HostContext
        {
            get { return _Assembly.HostContext; }
        }

        [DispId(8)]
        public bool ReflectionOnly
        {
            get { return _Assembly.ReflectionOnly; }
        }

        [DispId(9)]
        public System.Security.PermissionSet PermissionSet
        {
            get { return _Assembly.PermissionSet; }
        }

        [DispId(10)]
        public System.Security.SecurityRuleSet SecurityRuleSet
        {
            get { return _Assembly.SecurityRuleSet; }
        }

        [DispId(11)]
        public bool IsFullyTrusted
        {
            get { return _Assembly.IsFullyTrusted; }
        }

        [DispId(12)]
        public Module ManifestModule
        {
            get { return _Assembly.ManifestModule; }
        }

        [DispId(13)]
        public bool GlobalAssemblyCache
        {
            get { return _Assembly.GlobalAssemblyCache; }
        }

        [DispId(14)]
        public bool IsDynamic
        {
            get { return _Assembly.IsDynamic; }
        }

        [DispId(15)]
        public System.Collections.Generic.IEnumerable<TypeInfo> DefinedTypes
        {
            get { return _Assembly.DefinedTypes; }
        }

        [DispId(16)]
        public System.Collections.Generic.IEnumerable<System.Type> ExportedTypes
        {
            get { return _Assembly.ExportedTypes; }
        }

        [DispId(17)]
        public System.Collections.Generic.IEnumerable<Module> Modules
        {
            get { return _Assembly.Modules; }
        }

        [DispId(18)]
        public System.Collections.Generic.IEnumerable<CustomAttributeData> CustomAttributes
        {
            get { return _Assembly.CustomAttributes; }
        }

        [DispId(19)]
        public void Add_ModuleResolve(ModuleResolveEventHandler handler)
        {
            if (handler != null)
                _Assembly.ModuleResolve += handler;
        }

        [DispId(20)]
        public void Remove_ModuleResolve(ModuleResolveEventHandler handler)
        {
            if (handler != null)
                _Assembly.ModuleResolve -= handler;
        }

        [DispId(21)]
        public void Add_ModuleResolve(IntPtr unmanagedObject, IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Add_ModuleResolve");
        }

        [DispId(22)]
        public void Remove_ModuleResolve(IntPtr functionPointer)
        {
            throw ExceptionHelper.NotAvailable("Remove_ModuleResolve");
        }

        [DispId(23)]
        public void Add_ModuleResolve(IntPtr unmanagedObject, System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Add_ModuleResolve");
        }

        [DispId(24)]
        public void Remove_ModuleResolve(System.Delegate eventHandler)
        {
            throw ExceptionHelper.NotAvailable("Remove_ModuleResolve");
        }

        [DispId(25)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            _Assembly.GetObjectData(info, context);
        }

        [DispId(26)]
        public bool IsDefined(Type attributeType, bool inherit)
        {
            return _Assembly.IsDefined(attributeType, inherit);
        }

        [DispId(27)]
        public ObjectArray GetCustomAttributes(bool inherit)
        {
            return ListConversions.ToObjectArray(_Assembly.GetCustomAttributes(inherit));
        }

        [DispId(28)]
        public ObjectArray GetCustomAttributes(Type attributeType, bool inherit)
        {
            return ListConversions.ToObjectArray(_Assembly.GetCustomAttributes(attributeType, inherit));
        }

        [DispId(29)]
        public FileStream[] GetFiles()
        {
            return _Assembly.GetFiles();
        }

        [DispId(30)]
        public FileStream[] GetFiles(bool getResourceModules)
        {
            return _Assembly.GetFiles(getResourceModules);
        }

        [DispId(31)]
        public FileStream GetFile(string name)
        {
            return _Assembly.GetFile(name);
        }

        [DispId(32)]
        public Stream GetManifestResourceStream(string name)
        {
            return _Assembly.GetManifestResourceStream(name);
        }

        [DispId(33)]
        public Stream GetManifestResourceStream(Type type, string name)
        {
            return _Assembly.GetManifestResourceStream(type, name);
        }

        [DispId(34)]
        public TypeArray GetTypes()
        {
            return ListConversions.ToTypeArray(_Assembly.GetTypes());
        }

        [DispId(35)]
        public TypeArray GetExportedTypes()
        {
            return ListConversions.ToTypeArray(_Assembly.GetExportedTypes());
        }

        [DispId(36)]
        public Type GetType(string name, bool throwOnError)
        {
            return _Assembly.GetType(name, throwOnError);
        }

        [DispId(37)]
        public Type GetType(string name)
        {
            return _Assembly.GetType(name);
        }

        [DispId(38)]
        public AssemblyName GetName(bool copiedName)
        {
            return _Assembly.GetName(copiedName);
        }

        [DispId(39)]
        public AssemblyName GetName()
        {
            return _Assembly.GetName();
        }

        [DispId(40)]
        public override string ToString()
        {
            return _Assembly.ToString();
        }

        [DispId(41)]
        public Module LoadModule(string moduleName, ByteArray rawModule)
        {
            return _Assembly.LoadModule(moduleName, ListConversions.ToBytes(rawModule));
        }

        [DispId(42)]
        public Module LoadModule(string moduleName, ByteArray rawModule, ByteArray rawSymbolStore)
        {
            return _Assembly.LoadModule(moduleName, ListConversions.ToBytes(rawModule),
                                        ListConversions.ToBytes(rawSymbolStore));
        }

        [DispId(43)]
        public object CreateInstance(string typeName)
        {
            return _Assembly.CreateInstance(typeName);
        }

        [DispId(44)]
        public ClrObject CreateInstance_(string typeName)
        {
            return ClrUtils.AsClrObject(_Assembly.CreateInstance(typeName));
        }

        [DispId(45)]
        public object CreateInstance(string typeName, bool ignoreCase)
        {
            return _Assembly.CreateInstance(typeName, ignoreCase);
        }

        [DispId(46)]
        public ClrObject CreateInstance_(string typeName, bool ignoreCase)
        {
            return ClrUtils.AsClrObject(_Assembly.CreateInstance(typeName, ignoreCase));
        }

        [DispId(47)]
        public object CreateInstance(string typeName, bool ignoreCase, BindingFlags bindingAttr, Binder binder,
                                     ObjectArray args, CultureInfo culture, ObjectArray activationAttributes)
        {
            return _Assembly.CreateInstance(typeName, ignoreCase, bindingAttr, binder, ListConversions.ToObjects(args),
                                            culture, ListConversions.ToObjects(activationAttributes));
        }

        [DispId(48)]
        public ClrObject CreateInstance_(string typeName, bool ignoreCase, BindingFlags bindingAttr, Binder binder,
                                         ObjectArray args, CultureInfo culture, ObjectArray activationAttributes)
        {
            return ClrUtils.AsClrObject(CreateInstance(typeName, ignoreCase, bindingAttr, binder, args, culture,
                                                       activationAttributes));
        }

        [DispId(49)]
        public Module[] GetLoadedModules()
        {
            return _Assembly.GetLoadedModules();
        }

        [DispId(50)]
        public Module[] GetModules()
        {
            return _Assembly.GetModules();
        }

        [DispId(51)]
        public string[] GetManifestResourceNames()
        {
            return _Assembly.GetManifestResourceNames();
        }

        [DispId(52)]
        public ManifestResourceInfo GetManifestResourceInfo(string resourceName)
        {
            return _Assembly.GetManifestResourceInfo(resourceName);
        }

        [DispId(53)]
        public override int GetHashCode()
        {
            return _Assembly.GetHashCode();
        }

        [DispId(54)]
        public override bool Equals(object o)
        {
            return _Assembly.Equals(ClrUtils.UnwrapObject(o));
        }

        [DispId(55)]
        public bool Equals(ClrObject o)
        {
            return _Assembly.Equals(ClrUtils.UnwrapObject(o));
        }

        [DispId(56)]
        public System.Collections.Generic.IList<CustomAttributeData> GetCustomAttributesData()
        {
            return _Assembly.GetCustomAttributesData();
        }

        [DispId(57)]
        public Type GetType(string name, bool throwOnError, bool ignoreCase)
        {
            return _Assembly.GetType(name, throwOnError, ignoreCase);
        }

        [DispId(58)]
        public Module GetModule(string name)
        {
            return _Assembly.GetModule(name);
        }

        [DispId(59)]
        public System.Reflection.AssemblyName[] GetReferencedAssemblies()
        {
            return _Assembly.GetReferencedAssemblies();
        }

        [DispId(60)]
        public Module[] GetModules(bool getResourceModules)
        {
            return _Assembly.GetModules(getResourceModules);
        }

        [DispId(61)]
        public Module[] GetLoadedModules(bool getResourceModules)
        {
            return _Assembly.GetLoadedModules(getResourceModules);
        }

        [DispId(62)]
        public Assembly GetSatelliteAssembly(CultureInfo culture)
        {
            return _Assembly.GetSatelliteAssembly(culture);
        }

        [DispId(63)]
        public Assembly GetSatelliteAssembly(CultureInfo culture, System.Version version)
        {
            return _Assembly.GetSatelliteAssembly(culture, version);
        }

        [DispId(64)]
        public ICustomAttributeProvider AsICustomAttributeProvider()
        {
            return _Assembly;
        }

        [DispId(65)]
        public System.Runtime.InteropServices._Assembly AsIAssembly()
        {
            return _Assembly;
        }

        [DispId(66)]
        public System.Security.IEvidenceFactory AsIEvidenceFactory()
        {
            return _Assembly;
        }

        [DispId(67)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return _Assembly;
        }

        [DispId(68)]
        public new Type GetType()
        {
            return new Type(_Assembly.GetType());
        }

        [DispId(69)]
        public Type GetWrappedType()
        {
            return new Type(base.GetType());
        }

        [DispId(70)]
        public object Unwrap()
        {
            return _Assembly;
        }

        [DispId(71)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_Assembly);
        }

        [DispId(72)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_Assembly);
        }
    }
}
