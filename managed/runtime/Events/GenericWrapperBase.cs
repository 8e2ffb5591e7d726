using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// What the other generic wrappers of the root namespace share (tuples, Lazy, WeakReference,
    /// Progress, the generic interfaces): the held object with its type arguments, the wrapping check in
    /// its two forms, creation for given type arguments, and members forwarded by name.
    /// </summary>
    public abstract class GenericWrapperBase
    {
        internal readonly ClrObject _instance;
        private readonly Type[] m_typeArguments;
        private readonly System.Type m_definition;

        /// <summary>The older check: errors carry no parameter name.</summary>
        internal GenericWrapperBase(object genericObject, System.Type definition)
        {
            object value = ClrUtils.UnwrapObject(genericObject);
            if (value == null)
                throw new System.ArgumentNullException("genericObject");
            System.Type type = value.GetType();
            if (!type.IsGenericType)
            {
                if (type.BaseType == null || !type.BaseType.IsGenericType)
                    throw new System.ApplicationException(ClrRes.sObjectNotGeneric);
                type = type.BaseType;
            }
            if (!ClrUtils.ValidateGenericType(type, definition))
                throw new System.ApplicationException(string.Format("Object is not of generic type '{0}'",
                                                                    GenericWrapping.DefinitionName(definition)));
            _instance = GenericWrapping.Hold(value);
            m_typeArguments = TypesOf(AcceptedArguments(type, definition));
            m_definition = definition;
        }

        /// <summary>The check with parameter names.</summary>
        internal GenericWrapperBase(object genericObject, string paramName, System.Type definition)
        {
            object value = ClrUtils.UnwrapObject(genericObject);
            System.Type[] arguments = GenericWrapping.Check(value, paramName, definition);
            _instance = GenericWrapping.Hold(value);
            m_typeArguments = TypesOf(arguments);
            m_definition = definition;
        }

        /// <summary>A new instance of the definition constructed with the types, from the arguments (unwrapped).</summary>
        internal GenericWrapperBase(System.Type definition, Type[] typeArguments, params object[] arguments)
        {
            var types = new System.Type[typeArguments.Length];
            for (int i = 0; i < types.Length; i++)
            {
                if (typeArguments[i] == null)
                    throw new System.ArgumentException(ClrRes.sNullType);
                types[i] = typeArguments[i];
            }
            object created;
            try
            {
                System.Type type = definition.MakeGenericType(types);
                for (int i = 0; i < arguments.Length; i++)
                    arguments[i] = ClrUtils.UnwrapObject(arguments[i]);
                created = arguments.Length == 0 ? System.Activator.CreateInstance(type)
                                                : System.Activator.CreateInstance(type, arguments);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
            _instance = new ClrObject(created);
            m_typeArguments = (Type[])typeArguments.Clone();
            m_definition = definition;
        }

        // For an interface definition the accepted type is the implementing class: its arguments are
        // those of the implemented interface.
        private static System.Type[] AcceptedArguments(System.Type type, System.Type definition)
        {
            if (definition.IsInterface)
            {
                foreach (System.Type implemented in type.GetInterfaces())
                {
                    if (implemented.IsGenericType && implemented.GetGenericTypeDefinition() == definition)
                        return implemented.GetGenericArguments();
                }
            }
            for (System.Type t = type; t != null && t != typeof(object); t = t.BaseType)
            {
                if (t.IsGenericType && t.GetGenericTypeDefinition() == definition)
                    return t.GetGenericArguments();
            }
            return type.GetGenericArguments();
        }

        private static Type[] TypesOf(System.Type[] arguments)
        {
            var types = new Type[arguments.Length];
            for (int i = 0; i < arguments.Length; i++)
                types[i] = new Type(arguments[i]);
            return types;
        }

        internal Type TypeArgument(int index)
        {
            return m_typeArguments[index];
        }

        internal object Property(string name)
        {
            return _instance.GetPropertyValue(name);
        }

        /// <summary>A method of the held object by name; a negative position stands for the given fixed type.</summary>
        internal object Call(string name, System.Type[] parameterTypes, params object[] arguments)
        {
            for (int i = 0; i < arguments.Length; i++)
                arguments[i] = ClrUtils.UnwrapObject(arguments[i]);
            return _instance.InvokeMethod(name, new TypeArray(parameterTypes), arguments);
        }

        /// <summary>
        /// A method of the wrapped interface, constructed with the type arguments: the held object may
        /// implement it explicitly, where a lookup by name on the object's own type finds nothing.
        /// </summary>
        internal object InterfaceCall(string name, System.Type[] parameterTypes, params object[] arguments)
        {
            var types = new System.Type[m_typeArguments.Length];
            for (int i = 0; i < types.Length; i++)
                types[i] = m_typeArguments[i];
            System.Reflection.MethodInfo method = m_definition.MakeGenericType(types).GetMethod(name, parameterTypes);
            if (method == null)
                throw MemberBinder.MemberNotFound("MethodInfo", name, m_definition);
            for (int i = 0; i < arguments.Length; i++)
                arguments[i] = ClrUtils.UnwrapObject(arguments[i]);
            try
            {
                return method.Invoke(_instance.Unwrap(), arguments);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        internal System.Type TypeOf(int index)
        {
            return m_typeArguments[index];
        }

        internal bool EqualsCore(object obj)
        {
            return _instance.InvokeMethod<bool>("Equals", ClrUtils.CreateTypeArray(typeof(object)),
                                                new[] { ClrUtils.UnwrapObject(obj) });
        }
    }
}
