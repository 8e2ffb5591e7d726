using System.Globalization;
using System.Reflection;

namespace VURurOrodozi.Common
{
    /// <summary>
    /// The rules of values between native callers and .NET: unwrapping, wrapping and casting (with the
    /// conversion chain), and the array rules. Type resolution, member binding, instance creation and
    /// generic calls are services of their own (<see cref="TypeResolver"/>, <see cref="MemberBinder"/>,
    /// <see cref="InstanceFactory"/>, <see cref="GenericMethodCalls"/>); the few operations that callers
    /// know by this class's name forward to them.
    /// </summary>
    internal static partial class ClrUtils
    {
        /// <summary>A wrapper gives what it holds; anything else is itself. Applied once.</summary>
        internal static object UnwrapObject(object value)
        {
            var wrapper = value as IClrObject;
            return wrapper == null ? value : wrapper.Unwrap();
        }

        /// <summary>Null; a wrapper's own ClrObject; else a new ClrObject around the value.</summary>
        internal static ClrObject AsClrObject(object value)
        {
            if (value == null)
                return null;
            var wrapper = value as IClrObject;
            return wrapper != null ? wrapper.AsClrObject() : new ClrObject(value);
        }

        /// <summary>
        /// Null; a pointer wrapper unchanged; a native integer in a new wrapper; a wrapper's own pointer;
        /// else a new wrapper made from the value (its number, or a collector handle it owns).
        /// </summary>
        internal static IntPtr AsPointer(object value)
        {
            if (value == null)
                return null;
            var pointer = value as IntPtr;
            if (pointer != null)
                return pointer;
            if (value is System.IntPtr)
                return new IntPtr((System.IntPtr)value);
            var wrapper = value as IClrObject;
            if (wrapper != null)
                return wrapper.AsPointer();
            return new IntPtr(value);
        }

        /// <summary>Values of the inbuilt set unchanged; other objects as an IDispatch pointer value.</summary>
        internal static object GetDispatch(object value)
        {
            if (value == null)
                return null;
            if (TypeResolver.IsInbuiltType(value.GetType()))
                return value;
            try
            {
                return Interop.ComBridge.GetIDispatchForObject(value).ToInt64();
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        /// <summary>The run-time type of what the value stands for (a wrapper's held object).</summary>
        internal static System.Type GetUnwrapType(object value)
        {
            object unwrapped = UnwrapObject(value);
            return unwrapped == null ? null : unwrapped.GetType();
        }

        /// <summary>The type that a wrapper reports for what it holds, else the value's own type.</summary>
        private static System.Type ReportedType(object value)
        {
            var wrapper = value as IClrObject;
            if (wrapper != null)
            {
                System.Type reported = wrapper.GetType();
                if (reported != null)
                    return reported;
            }
            return value.GetType();
        }

        /// <summary>The platform's change of type with the current culture.</summary>
        internal static object ChangeType(object value, System.Type type)
        {
            return System.Convert.ChangeType(value, type, CultureInfo.CurrentCulture);
        }

        internal static T Cast<T>(object value)
        {
            if (value == null)
                return default(T);
            return (T)CastCore(value, typeof(T));
        }

        /// <summary>The cast of the value to the type, result boxed.</summary>
        internal static object Cast(object value, System.Type type)
        {
            if (type == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            if (value == null)
                return type.IsValueType && System.Nullable.GetUnderlyingType(type) == null
                    ? System.Activator.CreateInstance(type) : null;
            return CastCore(value, type);
        }

        internal static bool TryCast(object value, System.Type type, out object result)
        {
            try
            {
                result = Cast(value, type);
                return true;
            }
            catch (System.Exception)
            {
                result = null;
                return false;
            }
        }

        internal static bool TryWrapObject(object value, System.Type type, out object result)
        {
            return TryCast(value, type, out result);
        }

        private static object CastCore(object value, System.Type type)
        {
            object u = UnwrapObject(value);
            object direct;
            if (TryAccept(u, type, out direct))
                return direct;
            object converted = AsType(u, type);
            if (converted != null && TryAccept(converted, type, out direct))
                return direct;
            throw new System.InvalidCastException(string.Format(ClrRes.sInvalidCastDetails, ReportedType(value), type));
        }

        /// <summary>
        /// Whether the value already is a <paramref name="type"/> as a cast accepts it: an instance of a
        /// reference type or of a derived type; for a value type the exact type, or an enumeration and its
        /// underlying integer type (given back as the requested one).
        /// </summary>
        private static bool TryAccept(object value, System.Type type, out object result)
        {
            result = value;
            if (value == null)
                return !type.IsValueType || System.Nullable.GetUnderlyingType(type) != null;
            if (type.IsInstanceOfType(value))
                return true;
            System.Type target = System.Nullable.GetUnderlyingType(type) ?? type;
            System.Type actual = value.GetType();
            if (actual == target)
                return true;
            if (target.IsEnum && actual == System.Enum.GetUnderlyingType(target))
            {
                result = System.Enum.ToObject(target, value);
                return true;
            }
            if (actual.IsEnum && target == System.Enum.GetUnderlyingType(actual))
            {
                result = System.Convert.ChangeType(value, target, CultureInfo.InvariantCulture);
                return true;
            }
            return false;
        }

        /// <summary>The conversion chain; the first step that succeeds gives the result, else null.</summary>
        internal static object AsType(object u, System.Type type)
        {
            if (type == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            if (u == null)
                return null;
            if (u.GetType() == type)
                return u;
            object result;
            if (type.IsEnum && TryEnumObject(u, type, out result))
                return result;
            var inner = u as IClrObject;
            if (inner != null)
            {
                object again = inner.Unwrap();
                if (again != null && again.GetType() == type)
                    return again;
            }
            bool inbuilt = TypeResolver.IsInbuiltType(type);
            if (inbuilt && TryChangeType(u, type, out result))
                return result;
            if (IsColorType(type) && TryColor(u, type, out result))
                return result;
            if (!type.IsAbstract && !type.IsInterface && TryConstruct(u, type, out result))
                return result;
            if (TryImplicitOperator(u, type, out result))
                return result;
            if (!inbuilt && TryChangeType(u, type, out result))
                return result;
            return null;
        }

        private static bool TryChangeType(object u, System.Type type, out object result)
        {
            try
            {
                if (type == typeof(System.DateTime) && u is double)
                    result = System.DateTime.FromOADate((double)u);
                else
                    result = ChangeType(u, type);
                return result != null;
            }
            catch (System.Exception)
            {
                result = null;
                return false;
            }
        }

        private static bool TryImplicitOperator(object u, System.Type type, out object result)
        {
            result = null;
            foreach (MethodInfo method in type.GetMethods(BindingFlags.Public | BindingFlags.Static))
            {
                if (method.Name != "op_Implicit" || method.ReturnType != type)
                    continue;
                try
                {
                    result = method.Invoke(null, new[] { u });
                    return result != null;
                }
                catch (System.Exception)
                {
                    return false;
                }
            }
            return false;
        }

        /// <summary>The enumeration value of an integral value, an enumeration value or a member name.</summary>
        internal static bool TryEnumObject(object value, System.Type type, out object result)
        {
            result = null;
            if (type == null || !type.IsEnum || value == null)
                return false;
            try
            {
                result = System.Enum.ToObject(type, value);
            }
            catch (System.Exception)
            {
                try
                {
                    result = System.Enum.Parse(type, value.ToString());
                }
                catch (System.Exception)
                {
                    result = null;
                }
            }
            return result != null;
        }

        /// <summary>
        /// The value wrapped to the type: unchanged for System.Object, only a wrapper for IClrObject,
        /// otherwise the cast, failing with "Unable to wrap object of type '{0}' with type '{1}'".
        /// </summary>
        internal static object WrapObject(object value, System.Type type)
        {
            if (value == null)
                return null;
            if (type == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            if (type.FullName == "System.Object")
                return value;
            if (type.FullName == typeof(IClrObject).FullName)
                return value is IClrObject ? value : null;
            object result;
            if (TryCast(value, type, out result))
                return result;
            throw new System.InvalidCastException(string.Format(ClrRes.sInvalidWrapObjectCast, value.GetType(), type));
        }

        /// <summary>Each value wrapped to the type at its position; unchanged when the lengths differ.</summary>
        internal static object[] WrapObjects(object[] values, System.Type[] types)
        {
            if (values == null || types == null || values.Length != types.Length)
                return values;
            var wrapped = new object[values.Length];
            for (int i = 0; i < values.Length; i++)
                wrapped[i] = WrapObject(values[i], types[i]);
            return wrapped;
        }

        /// <summary>
        /// The typed result for generated wrappers: for System.Object a structure (or decimal, char) as a
        /// new ClrObject and everything else unchanged; for any other type the value wrapped to it.
        /// </summary>
        internal static T Wrap<T>(object value)
        {
            if (value == null)
                return default(T);
            if (typeof(T) == typeof(object))
            {
                System.Type type = value.GetType();
                if (type.IsValueType && !TypeResolver.IsInbuiltType(type))
                    return (T)(object)new ClrObject(value);
                return (T)value;
            }
            return (T)WrapObject(value, typeof(T));
        }

        internal static T UnWrap<T>(object value)
        {
            if (value == null)
                return default(T);
            if (typeof(IClrObject).IsAssignableFrom(typeof(T)))
                return Cast<T>(UnwrapObject(value));
            return (T)UnwrapObject(value);
        }

        internal static T GetDefault<T>()
        {
            return default(T);
        }

        internal static object GetDefaultValue(System.Type type)
        {
            if (type == null)
                throw new System.ArgumentNullException("type");
            return type.IsValueType ? System.Activator.CreateInstance(type) : null;
        }

        /// <summary>Bytes from hexadecimal digits, two per byte, left to right.</summary>
        internal static ByteArray StringToByteArray(string hex)
        {
            if (hex == null)
                throw new System.ArgumentNullException("hex");
            if (hex.Length % 2 != 0)
                throw new System.FormatException(string.Format(
                    "The hexadecimal string has an odd number of digits: \"{0}\"", hex));
            var bytes = new byte[hex.Length / 2];
            for (int i = 0; i < bytes.Length; i++)
            {
                if (!System.Uri.IsHexDigit(hex[i * 2]) || !System.Uri.IsHexDigit(hex[i * 2 + 1]))
                    throw new System.FormatException(string.Format(
                        "The text is not hexadecimal at position {0}: \"{1}\"", i * 2, hex));
                bytes[i] = System.Convert.ToByte(hex.Substring(i * 2, 2), 16);
            }
            return new ByteArray(bytes);
        }

        /// <summary>The type code of what the value stands for; null gives Empty.</summary>
        internal static System.TypeCode GetTypeCode(object value)
        {
            if (value == null)
                return System.TypeCode.Empty;
            return System.Type.GetTypeCode(ReportedType(value));
        }

        /// <summary>A Predicate&lt;T&gt; for T = <paramref name="type"/> calling the unwrapped Func&lt;T, bool&gt;.</summary>
        internal static System.Delegate ToPredicate(object func, System.Type type)
        {
            if (type == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            var function = UnwrapObject(func) as System.Delegate;
            System.Type funcType = typeof(System.Func<,>).MakeGenericType(type, typeof(bool));
            if (function == null || !funcType.IsInstanceOfType(function))
                throw new System.InvalidCastException(string.Format(ClrRes.sInvalidCastDetails,
                    function == null ? "null" : function.GetType().ToString(), funcType));
            return System.Delegate.CreateDelegate(typeof(System.Predicate<>).MakeGenericType(type), function,
                                                  funcType.GetMethod("Invoke"));
        }

        /// <summary>Instance creation with constructor selection (<see cref="InstanceFactory.CreateInstance"/>).</summary>
        internal static object CreateInstance(System.Type type, object[] arguments)
        {
            return InstanceFactory.CreateInstance(type, arguments);
        }

        /// <summary>The generic method constructed for the type arguments (<see cref="GenericMethodCalls.GetGenericMethod"/>).</summary>
        internal static System.Reflection.MethodInfo GetGenericMethod(System.Type declaringType, string methodName,
                                                                      System.Type[] typeArgs, System.Type[] argTypes)
        {
            return GenericMethodCalls.GetGenericMethod(declaringType, methodName, typeArgs, argTypes);
        }

        /// <summary>Argument preparation for parameter types (<see cref="MemberBinder.GetMethodParameterTypedObjectArray"/>).</summary>
        internal static ObjectArray GetMethodParameterTypedObjectArray(ObjectArray objectArray, System.Type[] elementTypes,
                                                                       ClrObject targetObject, System.Reflection.MethodBase method)
        {
            return MemberBinder.GetMethodParameterTypedObjectArray(objectArray, elementTypes, targetObject, method);
        }

        /// <summary>Raised by <see cref="ClearRegisteredEventObject"/>; the event-callback registry listens.</summary>
        internal static event System.Action RegisteredEventObjectsClearing;

        /// <summary>Forgets the event-source objects of the callback registry (ClrHost.Dispose).</summary>
        internal static void ClearRegisteredEventObject()
        {
            System.Action clearing = RegisteredEventObjectsClearing;
            if (clearing != null)
                clearing();
        }
    }
}
