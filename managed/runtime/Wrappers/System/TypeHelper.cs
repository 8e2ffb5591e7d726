using System.Reflection;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// The static members of the platform's Type as instance members. The GetType members call the
    /// platform's resolver directly: no search of the loaded assemblies, no case retry unless asked.
    /// </summary>
    [ComVisible(true)]
    public class TypeHelper
    {
        /// <summary>The platform's attribute filter, or null where the platform has none.</summary>
        [DispId(0)]
        public MemberFilter FilterAttribute
        {
            get { return System.Type.FilterAttribute; }
        }

        [DispId(1)]
        public MemberFilter FilterName
        {
            get { return System.Type.FilterName; }
        }

        [DispId(2)]
        public MemberFilter FilterNameIgnoreCase
        {
            get { return System.Type.FilterNameIgnoreCase; }
        }

        [DispId(3)]
        public object Missing
        {
            get { return System.Type.Missing; }
        }

        [DispId(4)]
        public ClrObject Missing_
        {
            get { return ClrUtils.AsClrObject(System.Type.Missing); }
        }

        [DispId(5)]
        public char Delimiter
        {
            get { return System.Type.Delimiter; }
        }

        [DispId(6)]
        public TypeArray EmptyTypes
        {
            get { return ListConversions.ToTypeArray(System.Type.EmptyTypes); }
        }

        [DispId(7)]
        public Binder DefaultBinder
        {
            get { return System.Type.DefaultBinder; }
        }

        [DispId(8)]
        public Type GetType(string typeName, bool throwOnError, bool ignoreCase)
        {
            return System.Type.GetType(typeName, throwOnError, ignoreCase);
        }

        [DispId(9)]
        public Type GetType(string typeName, bool throwOnError)
        {
            return System.Type.GetType(typeName, throwOnError);
        }

        [DispId(10)]
        public Type GetType(string typeName)
        {
            return System.Type.GetType(typeName);
        }

        /// <summary>
        /// Resolves with caller-supplied resolvers: a null resolver leaves the platform's standard
        /// resolution for its step.
        /// </summary>
        [DispId(11)]
        public Type GetType(string typeName, object assemblyResolver, object typeResolver)
        {
            return System.Type.GetType(typeName, AssemblyResolver(assemblyResolver), TypeResolver(typeResolver));
        }

        [DispId(12)]
        public Type GetType(string typeName, object assemblyResolver, object typeResolver, bool throwOnError)
        {
            return System.Type.GetType(typeName, AssemblyResolver(assemblyResolver), TypeResolver(typeResolver),
                                       throwOnError);
        }

        [DispId(13)]
        public Type GetType(string typeName, object assemblyResolver, object typeResolver, bool throwOnError,
                            bool ignoreCase)
        {
            return System.Type.GetType(typeName, AssemblyResolver(assemblyResolver), TypeResolver(typeResolver),
                                       throwOnError, ignoreCase);
        }

        [DispId(14)]
        public Type ReflectionOnlyGetType(string typeName, bool throwIfNotFound, bool ignoreCase)
        {
            return System.Type.ReflectionOnlyGetType(typeName, throwIfNotFound, ignoreCase);
        }

        [DispId(15)]
        public Type GetTypeFromProgID(string progID)
        {
            return System.Type.GetTypeFromProgID(progID);
        }

        [DispId(16)]
        public Type GetTypeFromProgID(string progID, bool throwOnError)
        {
            return System.Type.GetTypeFromProgID(progID, throwOnError);
        }

        [DispId(17)]
        public Type GetTypeFromProgID(string progID, string server)
        {
            return System.Type.GetTypeFromProgID(progID, server);
        }

        [DispId(18)]
        public Type GetTypeFromProgID(string progID, string server, bool throwOnError)
        {
            return System.Type.GetTypeFromProgID(progID, server, throwOnError);
        }

        [DispId(19)]
        public Type GetTypeFromCLSID(System.Guid clsid)
        {
            return System.Type.GetTypeFromCLSID(clsid);
        }

        [DispId(20)]
        public Type GetTypeFromCLSID(System.Guid clsid, bool throwOnError)
        {
            return System.Type.GetTypeFromCLSID(clsid, throwOnError);
        }

        [DispId(21)]
        public Type GetTypeFromCLSID(System.Guid clsid, string server)
        {
            return System.Type.GetTypeFromCLSID(clsid, server);
        }

        [DispId(22)]
        public Type GetTypeFromCLSID(System.Guid clsid, string server, bool throwOnError)
        {
            return System.Type.GetTypeFromCLSID(clsid, server, throwOnError);
        }

        [DispId(23)]
        public System.TypeCode GetTypeCode(Type type)
        {
            return System.Type.GetTypeCode(type);
        }

        [DispId(24)]
        public System.RuntimeTypeHandle GetTypeHandle(object o)
        {
            return System.Type.GetTypeHandle(ClrUtils.UnwrapObject(o));
        }

        [DispId(25)]
        public System.RuntimeTypeHandle GetTypeHandle(ClrObject o)
        {
            return System.Type.GetTypeHandle(ClrUtils.UnwrapObject(o));
        }

        [DispId(26)]
        public Type GetTypeFromHandle(System.RuntimeTypeHandle handle)
        {
            return System.Type.GetTypeFromHandle(handle);
        }

        /// <summary>The run-time types of the elements.</summary>
        [DispId(27)]
        public TypeArray GetTypeArray(ObjectArray args)
        {
            return ListConversions.ToTypeArray(System.Type.GetTypeArray(ListConversions.ToObjects(args)));
        }

        public TypeHelper()
        {
        }

        // A resolver arrives as the platform delegate itself or wrapped; anything else is a caller error.
        // Mono mishandles a null resolver (it ignores the assembly part of the name, or fails with a null
        // reference), so a missing resolver is replaced by the platform's standard step.
        private static System.Func<System.Reflection.AssemblyName, System.Reflection.Assembly> AssemblyResolver(
            object resolver)
        {
            return ResolverDelegate<System.Func<System.Reflection.AssemblyName, System.Reflection.Assembly>>(
                       resolver, "assemblyResolver") ?? StandardAssemblyResolver;
        }

        private static System.Func<System.Reflection.Assembly, string, bool, System.Type> TypeResolver(object resolver)
        {
            return ResolverDelegate<System.Func<System.Reflection.Assembly, string, bool, System.Type>>(
                       resolver, "typeResolver") ?? StandardTypeResolver;
        }

        private static System.Reflection.Assembly StandardAssemblyResolver(System.Reflection.AssemblyName name)
        {
            return System.Reflection.Assembly.Load(name);
        }

        private static System.Type StandardTypeResolver(System.Reflection.Assembly assembly, string name, bool ignoreCase)
        {
            return assembly == null ? System.Type.GetType(name, false, ignoreCase) : assembly.GetType(name, false, ignoreCase);
        }

        private static T ResolverDelegate<T>(object resolver, string parameterName) where T : class
        {
            object unwrapped = ClrUtils.UnwrapObject(resolver);
            if (unwrapped == null)
                return null;
            T typed = unwrapped as T;
            if (typed == null)
                throw new System.ArgumentException(
                    string.Format(ClrRes.sInvalidCastDetails, unwrapped.GetType().FullName, typeof(T).FullName),
                    parameterName);
            return typed;
        }
    }
}
