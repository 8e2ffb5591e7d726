using System.Drawing;
using System.Reflection;

namespace VURurOrodozi.Common
{
    // Colour conversions, conversion and creation by constructor, and the array rules.
    internal static partial class ClrUtils
    {
        // Conversion by constructor converts a constructor's parameter with the same chain, so two types
        // whose one-parameter constructors take each other would recurse without end; this bounds it.
        private const int MaxConstructorConversionDepth = 8;

        [System.ThreadStatic]
        private static int t_constructorConversionDepth;

        private static bool IsColorType(System.Type type)
        {
            return type == typeof(Color) || type.FullName == "VURurOrodozi.Drawing.Color";
        }

        private static bool TryColor(object u, System.Type type, out object result)
        {
            result = null;
            Color color;
            if (u is Color)
                color = (Color)u;
            else if (!(IsInteger(u) && TryGetColorFromInteger(u, out color)) && !TryColorFromText(u, out color))
                return false;
            if (type == typeof(Color))
            {
                result = color;
                return true;
            }
            try
            {
                result = System.Activator.CreateInstance(type, color);
                return result != null;
            }
            catch (System.Exception)
            {
                return false;
            }
        }

        private static bool IsInteger(object u)
        {
            return u is sbyte || u is byte || u is short || u is ushort || u is int || u is uint || u is long || u is ulong;
        }

        private static bool TryGetColorFromInteger(object u, out Color color)
        {
            try
            {
                color = ColorTranslator.FromWin32(System.Convert.ToInt32(u));
                return true;
            }
            catch (System.Exception)
            {
            }
            if (u is uint)
            {
                color = Color.FromArgb(unchecked((int)(uint)u));
                return true;
            }
            try
            {
                byte[] bytes = System.BitConverter.GetBytes(System.Convert.ToInt64(u));
                if (!System.BitConverter.IsLittleEndian)
                    System.Array.Reverse(bytes);
                color = Color.FromArgb(255, bytes[0], bytes[1], bytes[2]);
                return true;
            }
            catch (System.Exception)
            {
                color = Color.Empty;
                return false;
            }
        }

        private static bool TryColorFromText(object u, out Color color)
        {
            string text = u.ToString();
            int signed;
            if (int.TryParse(text, out signed))
            {
                color = Color.FromArgb(signed);
                return true;
            }
            uint unsigned;
            if (uint.TryParse(text, out unsigned))
            {
                color = Color.FromArgb(unchecked((int)unsigned));
                return true;
            }
            color = Color.Empty;
            return false;
        }

        /// <summary>
        /// Conversion by constructor: the platform's choice of a one-parameter constructor, then, for the
        /// library's own types, the constructor selection with the value and with its unwrapped form.
        /// </summary>
        private static bool TryConstruct(object u, System.Type type, out object result)
        {
            result = null;
            if (t_constructorConversionDepth >= MaxConstructorConversionDepth)
                return false;
            t_constructorConversionDepth++;
            try
            {
                try
                {
                    result = System.Activator.CreateInstance(type, u);
                    if (result != null)
                        return true;
                }
                catch (System.Exception)
                {
                }
                if (!IsClrLibraryType(type))
                    return false;
                System.Exception ignored;
                result = SelectConstructor(type, new[] { u }, new[] { UnwrapObject(u) }, out ignored);
                return result != null;
            }
            catch (System.Exception)
            {
                return false;
            }
            finally
            {
                t_constructorConversionDepth--;
            }
        }

        /// <summary>
        /// Creates an instance: the platform with the arguments as received, then with unwrapped copies,
        /// then each public constructor with as many parameters, tried with the arguments as received,
        /// unwrapped and wrapped to its parameter types.
        /// </summary>
        internal static object CreateInstance(System.Type type, object[] arguments)
        {
            if (type == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            try
            {
                try
                {
                    return System.Activator.CreateInstance(type, arguments);
                }
                catch (System.MissingMethodException)
                {
                }
                object[] unwrapped = arguments == null ? null : (object[])arguments.Clone();
                if (unwrapped != null)
                {
                    for (int i = 0; i < unwrapped.Length; i++)
                        unwrapped[i] = UnwrapObject(unwrapped[i]);
                }
                System.MissingMethodException missing;
                try
                {
                    return System.Activator.CreateInstance(type, unwrapped);
                }
                catch (System.MissingMethodException e)
                {
                    missing = e;
                }
                System.Exception remembered;
                object created = SelectConstructor(type, arguments, unwrapped, out remembered);
                if (created != null)
                    return created;
                throw remembered ?? missing;
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        private static object SelectConstructor(System.Type type, object[] arguments, object[] unwrapped,
                                                out System.Exception remembered)
        {
            remembered = null;
            int count = arguments == null ? 0 : arguments.Length;
            foreach (ConstructorInfo constructor in type.GetConstructors())
            {
                ParameterInfo[] parameters = constructor.GetParameters();
                if (parameters.Length != count)
                    continue;
                var parameterTypes = new System.Type[count];
                for (int i = 0; i < count; i++)
                    parameterTypes[i] = parameters[i].ParameterType;
                for (int attempt = 0; attempt < 3; attempt++)
                {
                    try
                    {
                        object[] values = attempt == 0 ? arguments
                                        : attempt == 1 ? unwrapped
                                        : WrapObjects(unwrapped, parameterTypes);
                        object created = constructor.Invoke(values == null ? new object[0] : (object[])values.Clone());
                        if (created != null)
                            return created;
                    }
                    catch (TargetInvocationException e)
                    {
                        remembered = e.InnerException ?? e;
                    }
                    catch (System.Exception e)
                    {
                        if (!IsMismatch(e))
                            remembered = e;
                    }
                }
            }
            return null;
        }

        private static bool IsMismatch(System.Exception e)
        {
            return e is System.ArgumentException || e is TargetParameterCountException ||
                   e is System.MemberAccessException || e is System.InvalidOperationException ||
                   e is System.NotSupportedException || e is System.InvalidCastException;
        }

        /// <summary>
        /// The .NET type a wrapper type stands for: a typed array's .NET array type, a class wrapper's
        /// held type (its field named "_" + its name), otherwise System.Object.
        /// </summary>
        internal static System.Type GetWrappedDotNetType(System.Type wrapperType)
        {
            for (System.Type t = wrapperType; t != null && t != typeof(object); t = t.BaseType)
            {
                if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(TypedArray<,>))
                    return t.GetGenericArguments()[0].MakeArrayType();
            }
            if (wrapperType == typeof(ObjectArray))
                return typeof(object[]);
            FieldInfo held = wrapperType.GetField("_" + wrapperType.Name,
                                                  BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic);
            return held != null ? held.FieldType : typeof(object);
        }

        /// <summary>The array a value is or a wrapper holds; anything else is refused.</summary>
        private static System.Array RequireArray(object value)
        {
            var array = UnwrapObject(value) as System.Array;
            if (array == null)
                throw new System.ArgumentException(ClrRes.sObjectNotArray);
            return array;
        }

        /// <summary>
        /// The array with wrappers replaced by what they hold. Object arrays change in place; other arrays
        /// are copied into a new array of the declared element type (for a wrapper element type, the type
        /// the wrapper stands for). Null items stay null.
        /// </summary>
        internal static object UnWrapArray(object value)
        {
            if (value == null)
                return null;
            System.Array array = RequireArray(value);
            if (array.Rank > 1)
                return array;
            System.Type elementType = array.GetType().GetElementType();
            if (elementType == typeof(object))
            {
                int lower = array.GetLowerBound(0);
                for (int i = 0; i < array.Length; i++)
                {
                    var item = UnwrapObject(array.GetValue(lower + i)) as System.Array;
                    if (item != null)
                        array.SetValue(UnWrapArray(item), lower + i);
                }
                return array;
            }
            if (array.Length == 0)
                return array;
            bool wrapperElements = IsAssignableFromIClrObject(elementType);
            System.Type newElementType = wrapperElements ? GetWrappedDotNetType(elementType) : elementType;
            System.Array result = System.Array.CreateInstance(newElementType, array.Length);
            int from = array.GetLowerBound(0);
            for (int i = 0; i < array.Length; i++)
            {
                object item = array.GetValue(from + i);
                object converted;
                if (item == null)
                    converted = null;
                else if (UnwrapObject(item) is System.Array)
                    converted = UnWrapArray(item);
                else if (wrapperElements)
                    converted = UnwrapObject(item);
                else if (!TryCast(item, newElementType, out converted))
                    converted = item;
                result.SetValue(converted, i);
            }
            return result;
        }

        /// <summary>The array re-typed to the element type, nested arrays recursively; items cast where possible.</summary>
        internal static object ChangeArrayElementType(object value, System.Type type)
        {
            if (value == null)
                return null;
            System.Array array = RequireArray(value);
            if (type == null || array.Rank > 1)
                return array;
            // Arrays from native callers may start at any index: read through the real lower bound.
            int lower = array.GetLowerBound(0);
            if (type == typeof(object))
            {
                for (int i = 0; i < array.Length; i++)
                {
                    object item = array.GetValue(lower + i);
                    if (UnwrapObject(item) is System.Array)
                        array.SetValue(ChangeArrayElementType(item, type), lower + i);
                }
                return array;
            }
            System.Array result = System.Array.CreateInstance(type, array.Length);
            for (int i = 0; i < array.Length; i++)
            {
                object item = array.GetValue(lower + i);
                object converted;
                if (item == null)
                    converted = null;
                else if (UnwrapObject(item) is System.Array)
                    converted = ChangeArrayElementType(item, type);
                else if (!TryCast(item, type, out converted))
                    converted = item;
                result.SetValue(converted, i);
            }
            return result;
        }

        /// <summary>
        /// Element analysis of a plain object array, in place: without types every wrapper is replaced by
        /// what it holds; with types each element is prepared for the type at its position. Positions
        /// beyond the types are treated as untyped.
        /// </summary>
        internal static void AnalyseArray(object[] values, System.Type[] elementTypes)
        {
            if (values == null)
                return;
            bool typed = elementTypes != null && elementTypes.Length > 0;
            for (int i = 0; i < values.Length; i++)
            {
                object e = values[i];
                if (e == null)
                    continue;
                System.Type t = typed && i < elementTypes.Length ? elementTypes[i] : null;
                bool wrapper = e is IClrObject;
                if (t == null)
                {
                    if (wrapper)
                        values[i] = UnwrapObject(e);
                    continue;
                }
                if (IsClrLibraryType(t))
                {
                    object cast;
                    if (!wrapper)
                    {
                        if (TryCast(e, t, out cast))
                            values[i] = cast;
                    }
                    else if (t.IsArray)
                    {
                        values[i] = UnwrapObject(e);
                    }
                }
                else if (wrapper)
                {
                    values[i] = UnwrapObject(e);
                }
                else if (e.GetType() != t)
                {
                    values[i] = WrapObject(e, t);
                }
            }
        }

        /// <summary>A new ObjectArray of every element, in enumeration order (row by row).</summary>
        internal static ObjectArray ToObjectArray(System.Array array)
        {
            if (array == null)
                return null;
            var values = new object[array.Length];
            int i = 0;
            foreach (object item in array)
                values[i++] = item;
            return new ObjectArray(values);
        }

        internal static TypeArray CreateTypeArray(params System.Type[] types)
        {
            return new TypeArray(types);
        }

        /// <summary>Whether the generic type is, implements or derives from the generic definition.</summary>
        internal static bool ValidateGenericType(System.Type objType, System.Type validatedType)
        {
            if (objType == null || validatedType == null)
                return false;
            System.Type definition = objType.IsGenericType ? objType.GetGenericTypeDefinition() : objType;
            if (definition == validatedType)
                return true;
            if (validatedType.IsInterface && definition.GetInterface(validatedType.FullName) != null)
                return true;
            for (System.Type b = objType.BaseType; b != null && b != typeof(object); b = b.BaseType)
            {
                if (b == validatedType || (b.IsGenericType && b.GetGenericTypeDefinition() == validatedType))
                    return true;
            }
            return false;
        }
    }
}
