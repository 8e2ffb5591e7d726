using System.Reflection;

namespace VURurOrodozi.Common
{
    // The array rules: unwrapping and re-typing arrays, element analysis of argument lists, and the
    // generic-kind check of the generic wrappers.
    internal static partial class ClrUtils
    {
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
            bool wrapperElements = TypeResolver.IsAssignableFromIClrObject(elementType);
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
                if (TypeResolver.IsClrLibraryType(t))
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
