namespace VURurOrodozi.Common
{
    /// <summary>
    /// The wrapping check shared by the generic wrappers: the object must be an instance of the wrapper's
    /// generic definition (or derive from it, or implement it); the wrapper then holds a ClrObject for it
    /// and the type arguments of the accepted type.
    /// </summary>
    internal static class GenericWrapping
    {
        internal const string sNotGenericType = " is not a generic type";
        internal const string sNotOfGenericType = " object is not of generic type '{0}'";

        /// <summary>
        /// Checks <paramref name="genericObject"/> against <paramref name="definition"/> and returns the
        /// accepted type's generic arguments; errors name <paramref name="paramName"/>.
        /// </summary>
        internal static System.Type[] Check(object genericObject, string paramName, System.Type definition)
        {
            if (genericObject == null)
                throw new System.ArgumentNullException(paramName);
            System.Type type = genericObject.GetType();
            if (!type.IsGenericType)
            {
                if (type.BaseType == null || !type.BaseType.IsGenericType)
                    throw new System.ApplicationException(paramName + sNotGenericType);
                type = type.BaseType;
            }
            if (!ClrUtils.ValidateGenericType(type, definition))
                throw new System.ApplicationException(paramName + string.Format(sNotOfGenericType, DefinitionName(definition)));
            return type.GetGenericArguments();
        }

        /// <summary>The definition as the messages write it: <c>System.Action&lt;,&gt;</c> for two arguments.</summary>
        internal static string DefinitionName(System.Type definition)
        {
            string name = definition.FullName;
            int tick = name.IndexOf('`');
            if (tick >= 0)
                name = name.Substring(0, tick);
            return name + "<" + new string(',', definition.GetGenericArguments().Length - 1) + ">";
        }

        /// <summary>The ClrObject a generic wrapper holds for the object (a wrapper's own ClrObject).</summary>
        internal static ClrObject Hold(object genericObject)
        {
            return ClrUtils.AsClrObject(genericObject);
        }

        /// <summary>
        /// The delegate a predicate or action wrapper holds, which must be exactly of
        /// <paramref name="delegateType"/> (variance does not count); otherwise the platform's invalid cast.
        /// </summary>
        internal static D ExactDelegate<D>(IClrObject wrapper) where D : class
        {
            object held = wrapper == null ? null : wrapper.Unwrap();
            var typed = held as D;
            if (typed == null || held.GetType() != typeof(D))
                throw new System.InvalidCastException(string.Format("Unable to cast object of type '{0}' to type '{1}'.",
                    held == null ? "null" : held.GetType().ToString(), typeof(D)));
            return typed;
        }

        /// <summary>
        /// A new delegate of <paramref name="definition"/> constructed over <paramref name="t"/>, made by the
        /// delegate type's own constructor from a target object and a method entry pointer.
        /// </summary>
        internal static ClrObject CreateDelegate(System.Type definition, Type t, object target, IntPtr method)
        {
            System.Type type = definition.MakeGenericType((System.Type)t);
            object created;
            try
            {
                created = System.Activator.CreateInstance(type, ClrUtils.UnwrapObject(target), ClrUtils.UnwrapObject(method));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
            return new ClrObject(created);
        }

        /// <summary>The held delegate's Equals(object), with the argument unwrapped.</summary>
        internal static bool DelegateEquals(ClrObject instance, object obj)
        {
            return instance.InvokeMethod<bool>("Equals", ClrUtils.CreateTypeArray(typeof(object)),
                                               new[] { ClrUtils.UnwrapObject(obj) });
        }

        /// <summary>The held delegate's DynamicInvoke with the elements of the argument list.</summary>
        internal static object DynamicInvoke(ClrObject instance, ObjectArray args)
        {
            return instance.InvokeMethod("DynamicInvoke", ClrUtils.CreateTypeArray(typeof(object[])),
                                         new object[] { args == null ? null : args.ToArray() });
        }
    }
}
