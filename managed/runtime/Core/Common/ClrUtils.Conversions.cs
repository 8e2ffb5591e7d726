using System.Drawing;

namespace VURurOrodozi.Common
{
    // The conversion chain's colour rules and its conversion by constructor.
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
                if (!TypeResolver.IsClrLibraryType(type))
                    return false;
                System.Exception ignored;
                result = InstanceFactory.SelectConstructor(type, new[] { u }, new[] { UnwrapObject(u) }, out ignored);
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
    }
}
