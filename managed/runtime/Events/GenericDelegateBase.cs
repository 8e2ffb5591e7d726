using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// What every generic delegate wrapper shares: the held delegate (in a ClrObject) with its type
    /// arguments, the wrapping check, creation from a method entry, and the forwarding of each member
    /// by name with an explicit parameter-type list. The wrappers declare the numbered public members,
    /// whose numbers depend on their count of type arguments, and forward here.
    /// </summary>
    public abstract class GenericDelegateBase
    {
        internal readonly ClrObject _instance;
        private readonly Type[] m_typeArguments;

        /// <summary>Wraps an existing delegate after the wrapping check; errors name <paramref name="paramName"/>.</summary>
        internal GenericDelegateBase(object genericObject, string paramName, System.Type definition)
        {
            System.Type[] arguments = GenericWrapping.Check(genericObject, paramName, definition);
            _instance = GenericWrapping.Hold(genericObject);
            m_typeArguments = new Type[arguments.Length];
            for (int i = 0; i < arguments.Length; i++)
                m_typeArguments[i] = new Type(arguments[i]);
        }

        /// <summary>A new delegate of the definition constructed with the types, over a method entry and its target.</summary>
        internal GenericDelegateBase(System.Type definition, Type[] typeArguments, object target, IntPtr method)
        {
            var types = new System.Type[typeArguments.Length];
            for (int i = 0; i < types.Length; i++)
            {
                if (typeArguments[i] == null)
                    throw new System.ArgumentException(ClrRes.sNullType);
                types[i] = typeArguments[i];
            }
            System.Type type;
            object created;
            try
            {
                type = definition.MakeGenericType(types);
                created = System.Activator.CreateInstance(type, ClrUtils.UnwrapObject(target), ClrUtils.UnwrapObject(method));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
            _instance = new ClrObject(created);
            m_typeArguments = (Type[])typeArguments.Clone();
        }

        internal static object Unwrapped(object value)
        {
            return ClrUtils.UnwrapObject(value);
        }

        internal Type TypeArgument(int index)
        {
            return m_typeArguments[index];
        }

        /// <summary>The parameter-type list of Invoke: the type arguments at the given positions.</summary>
        internal TypeArray ParameterTypes(params int[] positions)
        {
            var types = new System.Type[positions.Length];
            for (int i = 0; i < positions.Length; i++)
                types[i] = positions[i] < 0 ? typeof(object) : (System.Type)m_typeArguments[positions[i]];
            return new TypeArray(types);
        }

        internal System.Reflection.MethodInfo MethodCore()
        {
            return ClrUtils.Wrap<System.Reflection.MethodInfo>(_instance.GetPropertyValue("Method"));
        }

        internal object TargetCore()
        {
            return _instance.GetPropertyValue("Target");
        }

        internal object InvokeCore(TypeArray parameterTypes, object[] arguments)
        {
            for (int i = 0; i < arguments.Length; i++)
                arguments[i] = ClrUtils.UnwrapObject(arguments[i]);
            return _instance.InvokeMethod("Invoke", parameterTypes, arguments);
        }

        internal System.IAsyncResult BeginInvokeCore(TypeArray parameterTypes, object[] arguments,
                                                     System.AsyncCallback callback, object state)
        {
            System.Type[] given = parameterTypes;
            var types = new System.Type[given.Length + 2];
            var values = new object[arguments.Length + 2];
            for (int i = 0; i < arguments.Length; i++)
            {
                types[i] = given[i];
                values[i] = ClrUtils.UnwrapObject(arguments[i]);
            }
            types[arguments.Length] = typeof(System.AsyncCallback);
            types[arguments.Length + 1] = typeof(object);
            values[arguments.Length] = callback;
            values[arguments.Length + 1] = ClrUtils.UnwrapObject(state);
            return (System.IAsyncResult)_instance.InvokeMethod("BeginInvoke", new TypeArray(types), values);
        }

        internal object EndInvokeCore(System.IAsyncResult result)
        {
            return _instance.InvokeMethod("EndInvoke", ClrUtils.CreateTypeArray(typeof(System.IAsyncResult)),
                                          new object[] { ClrUtils.UnwrapObject(result) });
        }

        internal void GetObjectDataCore(System.Runtime.Serialization.SerializationInfo info,
                                        System.Runtime.Serialization.StreamingContext context)
        {
            _instance.InvokeMethod("GetObjectData",
                                   ClrUtils.CreateTypeArray(typeof(System.Runtime.Serialization.SerializationInfo),
                                                            typeof(System.Runtime.Serialization.StreamingContext)),
                                   new object[] { info, context });
        }

        internal bool EqualsCore(object obj)
        {
            return GenericWrapping.DelegateEquals(_instance, obj);
        }

        internal System.Delegate[] GetInvocationListCore()
        {
            return (System.Delegate[])_instance.InvokeMethod("GetInvocationList");
        }

        internal int GetHashCodeCore()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        internal object DynamicInvokeCore(ObjectArray args)
        {
            return GenericWrapping.DynamicInvoke(_instance, args);
        }

        internal object CloneCore()
        {
            return _instance.InvokeMethod("Clone");
        }

        internal string ToStringCore()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        internal System.MulticastDelegate AsMulticastDelegateCore()
        {
            return (System.MulticastDelegate)_instance.Unwrap();
        }

        internal ICloneable AsICloneableCore()
        {
            return new ICloneable((System.ICloneable)_instance.Unwrap());
        }

        internal System.Runtime.Serialization.ISerializable AsISerializableCore()
        {
            return (System.Runtime.Serialization.ISerializable)_instance.Unwrap();
        }
    }
}
