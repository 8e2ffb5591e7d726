using System.Globalization;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // The name-based entry operations. Most hand their work to the services of Common (TypeResolver,
    // ClrUtils, InstanceFactory); the ones that only the host performs are written out here.
    public partial class ClrHost
    {
        /// <summary>QueryInterface on the pointer the wrapper holds; the interface pointer comes back in ppv.</summary>
        [DispId(26)]
        public int QueryInterface(IntPtr pUnk, ref System.Guid iid, out System.IntPtr ppv)
        {
            ppv = System.IntPtr.Zero;
            if (pUnk == null)
                throw new System.ArgumentNullException("pUnk");
            return Interop.ComBridge.QueryInterface(IntPtr.ValueOf(pUnk), ref iid, out ppv);
        }

        [DispId(27)]
        public Type GetType(System.TypeCode typeKind)
        {
            return TypeResolver.GetTypeFromTypeCode(typeKind);
        }

        /// <summary>The type of that name, or null when none is found.</summary>
        [DispId(28)]
        public Type GetType(string typeName)
        {
            return TypeResolver.GetType(typeName);
        }

        /// <summary>
        /// The run-time type of the value: with unWrap of what a wrapper or ClrObject holds, otherwise of
        /// the object exactly as received.
        /// </summary>
        [DispId(29)]
        public Type GetType(object rObject, bool unWrap)
        {
            if (rObject == null)
                return null;
            return unWrap ? ClrUtils.GetUnwrapType(rObject) : rObject.GetType();
        }

        [DispId(31)]
        public Reflection.Assembly GetAssembly(string typeName)
        {
            return TypeResolver.GetAssembly(typeName);
        }

        /// <summary>The assembly of the object's run-time type as received (a wrapper gives this library).</summary>
        [DispId(32)]
        public Reflection.Assembly GetAssembly(object rObject)
        {
            if (rObject == null)
                return null;
            return rObject.GetType().Assembly;
        }

        [DispId(33)]
        public TypeArray GetTypes(string TypeNamesSepBySemiColon)
        {
            return TypeResolver.GetTypes(TypeNamesSepBySemiColon);
        }

        [DispId(34)]
        public ByteArray StringToByteArray(string hex)
        {
            return ClrUtils.StringToByteArray(hex);
        }

        [DispId(35)]
        public object Cast(object rObject, Type type)
        {
            return ClrUtils.Cast(rObject, type);
        }

        [DispId(36)]
        public bool TryCast(object rObject, Type type, out object result)
        {
            return ClrUtils.TryCast(rObject, type, out result);
        }

        [DispId(37)]
        public object AsType(object rObject, Type type)
        {
            return ClrUtils.Cast(rObject, type);
        }

        [DispId(38)]
        public bool TryAsType(object rObject, Type type, out object result)
        {
            return ClrUtils.TryCast(rObject, type, out result);
        }

        [DispId(39)]
        public ClrObject AsClrObject(object rObject)
        {
            return ClrUtils.AsClrObject(rObject);
        }

        [DispId(40)]
        public IntPtr AsPointer(object rObject)
        {
            return ClrUtils.AsPointer(rObject);
        }

        [DispId(41)]
        public object Unwrap(object rObject)
        {
            return ClrUtils.UnwrapObject(rObject);
        }

        [DispId(42)]
        public object Wrap(object rObject, Type type)
        {
            return ClrUtils.WrapObject(rObject, type);
        }

        [DispId(43)]
        public object Wrap(object rObject, string typename)
        {
            return ClrUtils.WrapObject(rObject, ResolveOrThrow(typename));
        }

        [DispId(44)]
        public bool TryWrap(object rObject, Type type, out object result)
        {
            return ClrUtils.TryWrapObject(rObject, type, out result);
        }

        [DispId(47)]
        public object GetDispatch(object rObject)
        {
            return ClrUtils.GetDispatch(rObject);
        }

        /// <summary>
        /// A ClrObject for a native interface pointer; 0 gives null. The handle is pointer-sized here, so a
        /// 64-bit pointer is never cut to 32 bits.
        /// </summary>
        [DispId(48)]
        public ClrObject GetObject(long oHandle)
        {
            return ClrObject.GetObject(oHandle);
        }

        [DispId(51)]
        public ObjectArray CreateObjectArray(int length)
        {
            return new ObjectArray(length);
        }

        [DispId(52)]
        public Array CreateArray(Type elementType, int length)
        {
            throw ExceptionHelper.NotAvailable("CreateArray");
        }

        [DispId(53)]
        public ClrObject GetEnumObject(Type enumType, int value)
        {
            return ClrUtils.AsClrObject(System.Enum.ToObject(enumType, value));
        }

        /// <summary>A pointer wrapper holding the number, which is pointer-sized here.</summary>
        [DispId(54)]
        public IntPtr CreateManagedPointer(long UnmanagedPtr)
        {
            return new IntPtr(UnmanagedPtr);
        }

        [DispId(55)]
        public ClrWSDL ClrCreateWSDL(ClrWsdlParameters parameters)
        {
            return new ClrWSDL(parameters);
        }

        [DispId(550)]
        public ClrWSDL ClrCreateWSDL(string path, ClrWsdlProtocol protocol)
        {
            return new ClrWSDL(path, protocol);
        }

        /// <summary>The assembly name read from the file, as the library's wrapper.</summary>
        [DispId(56)]
        public Reflection.AssemblyName GetAssemblyName(string AssemblyFile)
        {
            try
            {
                return System.Reflection.AssemblyName.GetAssemblyName(AssemblyFile);
            }
            // The runtime reports a missing or unreadable file without naming it; say which file it was.
            catch (System.IO.FileNotFoundException e) when (string.IsNullOrWhiteSpace(e.Message))
            {
                throw new System.IO.FileNotFoundException(
                    string.Format(CultureInfo.InvariantCulture, "Could not find file '{0}'.", AssemblyFile), AssemblyFile, e);
            }
            catch (System.BadImageFormatException e)
            {
                throw new System.BadImageFormatException(
                    string.Format(CultureInfo.InvariantCulture, "The file '{0}' is not a valid assembly.", AssemblyFile),
                    AssemblyFile, e);
            }
        }

        [DispId(57)]
        public ClrObject CreateStaticObject(Type StaticType)
        {
            return ClrObject.CreateStaticObject(StaticType);
        }

        [DispId(58)]
        public object ClrCreateInstance(string typename)
        {
            return CreateByName(typename, new object[0]);
        }

        [DispId(59)]
        public object ClrCreateInstance(string typename, object arg1)
        {
            return CreateByName(typename, new[] { arg1 });
        }

        [DispId(60)]
        public object ClrCreateInstance(string typename, object arg1, object arg2)
        {
            return CreateByName(typename, new[] { arg1, arg2 });
        }

        [DispId(61)]
        public object ClrCreateInstance(string typename, object arg1, object arg2, object arg3)
        {
            return CreateByName(typename, new[] { arg1, arg2, arg3 });
        }

        [DispId(62)]
        public object ClrCreateInstance(string typename, object arg1, object arg2, object arg3, object arg4)
        {
            return CreateByName(typename, new[] { arg1, arg2, arg3, arg4 });
        }

        [DispId(63)]
        public object ClrCreateInstance(string typename, object arg1, object arg2, object arg3, object arg4,
                                        object arg5)
        {
            return CreateByName(typename, new[] { arg1, arg2, arg3, arg4, arg5 });
        }

        /// <summary>Creates with the list's elements, normalised once more.</summary>
        [DispId(64)]
        public object ClrCreateInstance(string typename, ObjectArray arguments)
        {
            object[] values = arguments == null ? new object[0] : ListConversions.ToObjects(arguments.UnwrapArray());
            return CreateByName(typename, values);
        }

        /// <summary>Creates with one argument, the array wrapper itself.</summary>
        [DispId(65)]
        public object ClrCreateInstance(string typename, Array arguments)
        {
            return CreateByName(typename, new object[] { arguments });
        }

        /// <summary>The platform's parameterless creation, without constructor selection.</summary>
        [DispId(66)]
        public object ClrCreateInstance(Type type)
        {
            if (type == null)
                throw new System.ArgumentNullException("type");
            return System.Activator.CreateInstance(type.Unwrap());
        }

        [DispId(67)]
        public object ClrCreateInstance(Type type, object arg1)
        {
            return ClrUtils.CreateInstance(type, new[] { arg1 });
        }

        [DispId(68)]
        public object ClrCreateInstance(Type type, object arg1, object arg2)
        {
            return ClrUtils.CreateInstance(type, new[] { arg1, arg2 });
        }

        [DispId(69)]
        public object ClrCreateInstance(Type type, object arg1, object arg2, object arg3)
        {
            return ClrUtils.CreateInstance(type, new[] { arg1, arg2, arg3 });
        }

        [DispId(70)]
        public object ClrCreateInstance(Type type, object arg1, object arg2, object arg3, object arg4)
        {
            return ClrUtils.CreateInstance(type, new[] { arg1, arg2, arg3, arg4 });
        }

        [DispId(71)]
        public object ClrCreateInstance(Type type, object arg1, object arg2, object arg3, object arg4, object arg5)
        {
            return ClrUtils.CreateInstance(type, new[] { arg1, arg2, arg3, arg4, arg5 });
        }

        /// <summary>Creates with the list's elements as they stand.</summary>
        [DispId(72)]
        public object ClrCreateInstance(Type type, ObjectArray arguments)
        {
            return ClrUtils.CreateInstance(type, ListConversions.ToObjects(arguments) ?? new object[0]);
        }

        [DispId(73)]
        public object ClrCreateInstance(Type type, Array arguments)
        {
            return ClrUtils.CreateInstance(type, new object[] { arguments });
        }

        /// <summary>A Predicate&lt;inType&gt; bound to the Invoke of a Func&lt;inType, bool&gt;.</summary>
        [DispId(75)]
        public GenericPredicate ToGenericPredicate(object func, Type inType)
        {
            System.Delegate predicate;
            try
            {
                predicate = ClrUtils.ToPredicate(func, inType);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e.GetBaseException());
            }
            return new GenericPredicate(predicate);
        }

        /// <summary>75 with the function's own first type argument.</summary>
        [DispId(76)]
        public GenericPredicate ToGenericPredicate(GenericFunc2 func)
        {
            if (func == null)
                throw new System.ArgumentNullException("func");
            return ToGenericPredicate(func.Unwrap(), func.T1);
        }

        /// <summary>As Wrap by name, but any error gives null.</summary>
        [DispId(77)]
        public object WrapOrDefault(object rObject, string typename)
        {
            try
            {
                return Wrap(rObject, typename);
            }
            catch (System.Exception)
            {
                return null;
            }
        }

        /// <summary>
        /// A ClrObject for the value cast to the named type; the value itself when the name is unknown or
        /// the cast fails. Never raises.
        /// </summary>
        [DispId(78)]
        public ClrObject GetObjectTypeAsClrObject(object rObject, string typeName)
        {
            try
            {
                Type type = TypeResolver.GetType(typeName);
                if (type == null)
                    return ClrUtils.AsClrObject(rObject);
                return ClrUtils.AsClrObject(ClrUtils.Cast(rObject, type));
            }
            catch (System.Exception)
            {
                return ClrUtils.AsClrObject(rObject);
            }
        }

        private static Type ResolveOrThrow(string typename)
        {
            return TypeResolver.GetType(typename, true);
        }

        // Instance creation by name: the name is resolved first; both failures pass through the
        // unwrapping rule.
        private static object CreateByName(string typename, object[] arguments)
        {
            try
            {
                return ClrUtils.CreateInstance(ResolveOrThrow(typename), arguments);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }
    }
}
