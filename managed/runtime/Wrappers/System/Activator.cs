using System.Globalization;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Runtime.Remoting;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// The platform's activator as instance members. Every creating member raises the constructor's own
    /// error rather than the platform's invocation wrapper; the forms with an argument list fall back to the
    /// library's constructor selection when the platform finds no matching constructor.
    /// </summary>
    [ComVisible(true)]
    public class Activator
    {
        [DispId(0)]
        public object CreateInstance(Type type, BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                     CultureInfo culture)
        {
            try
            {
                return System.Activator.CreateInstance(type, bindingAttr, binder, ListConversions.ToObjects(args),
                                                       culture);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(1)]
        public ClrObject CreateInstance_(Type type, BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                         CultureInfo culture)
        {
            return ClrUtils.AsClrObject(CreateInstance(type, bindingAttr, binder, args, culture));
        }

        [DispId(2)]
        public object CreateInstance(Type type, BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                     CultureInfo culture, ObjectArray activationAttributes)
        {
            try
            {
                return System.Activator.CreateInstance(type, bindingAttr, binder, ListConversions.ToObjects(args),
                                                       culture, ListConversions.ToObjects(activationAttributes));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(3)]
        public ClrObject CreateInstance_(Type type, BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                         CultureInfo culture, ObjectArray activationAttributes)
        {
            return ClrUtils.AsClrObject(CreateInstance(type, bindingAttr, binder, args, culture, activationAttributes));
        }

        /// <summary>
        /// Creates through the platform, and when it finds no constructor for the arguments, through the
        /// library's constructor selection, which also tries the arguments unwrapped and wrapped.
        /// </summary>
        [DispId(4)]
        public object CreateInstance(Type type, ObjectArray args)
        {
            object[] arguments = ListConversions.ToObjects(args);
            try
            {
                try
                {
                    return System.Activator.CreateInstance(type, arguments);
                }
                catch (System.MissingMethodException)
                {
                    return ClrUtils.CreateInstance(type, arguments ?? new object[0]);
                }
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(5)]
        public ClrObject CreateInstance_(Type type, ObjectArray args)
        {
            return ClrUtils.AsClrObject(CreateInstance(type, args));
        }

        [DispId(6)]
        public object CreateInstance(Type type, ObjectArray args, ObjectArray activationAttributes)
        {
            try
            {
                return System.Activator.CreateInstance(type, ListConversions.ToObjects(args),
                                                       ListConversions.ToObjects(activationAttributes));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(7)]
        public ClrObject CreateInstance_(Type type, ObjectArray args, ObjectArray activationAttributes)
        {
            return ClrUtils.AsClrObject(CreateInstance(type, args, activationAttributes));
        }

        [DispId(8)]
        public object CreateInstance(Type type)
        {
            try
            {
                return System.Activator.CreateInstance(type);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(9)]
        public ClrObject CreateInstance_(Type type)
        {
            return ClrUtils.AsClrObject(CreateInstance(type));
        }

        [DispId(10)]
        public ObjectHandle CreateInstance(string assemblyName, string typeName)
        {
            try
            {
                return System.Activator.CreateInstance(assemblyName, typeName);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(11)]
        public ObjectHandle CreateInstance(string assemblyName, string typeName, ObjectArray activationAttributes)
        {
            try
            {
                return System.Activator.CreateInstance(assemblyName, typeName,
                                                       ListConversions.ToObjects(activationAttributes));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(12)]
        public object CreateInstance(Type type, bool nonPublic)
        {
            try
            {
                return System.Activator.CreateInstance(type, nonPublic);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(13)]
        public ClrObject CreateInstance_(Type type, bool nonPublic)
        {
            return ClrUtils.AsClrObject(CreateInstance(type, nonPublic));
        }

        [DispId(14)]
        public ObjectHandle CreateInstanceFrom(string assemblyFile, string typeName)
        {
            try
            {
                return System.Activator.CreateInstanceFrom(assemblyFile, typeName);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(15)]
        public ObjectHandle CreateInstanceFrom(string assemblyFile, string typeName, ObjectArray activationAttributes)
        {
            try
            {
                return System.Activator.CreateInstanceFrom(assemblyFile, typeName,
                                                           ListConversions.ToObjects(activationAttributes));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(16)]
        public ObjectHandle CreateInstance(string assemblyName, string typeName, bool ignoreCase,
                                           BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                           CultureInfo culture, ObjectArray activationAttributes)
        {
            try
            {
                return System.Activator.CreateInstance(assemblyName, typeName, ignoreCase, bindingAttr, binder,
                                                       ListConversions.ToObjects(args), culture,
                                                       ListConversions.ToObjects(activationAttributes));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(17)]
        public ObjectHandle CreateInstanceFrom(string assemblyFile, string typeName, bool ignoreCase,
                                               BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                               CultureInfo culture, ObjectArray activationAttributes)
        {
            try
            {
                return System.Activator.CreateInstanceFrom(assemblyFile, typeName, ignoreCase, bindingAttr, binder,
                                                           ListConversions.ToObjects(args), culture,
                                                           ListConversions.ToObjects(activationAttributes));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(18)]
        public ObjectHandle CreateInstance(AppDomain domain, string assemblyName, string typeName)
        {
            try
            {
                return System.Activator.CreateInstance((System.AppDomain)domain, assemblyName, typeName);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(19)]
        public ObjectHandle CreateInstance(AppDomain domain, string assemblyName, string typeName, bool ignoreCase,
                                           BindingFlags bindingAttr, Binder binder, ObjectArray args,
                                           CultureInfo culture, ObjectArray activationAttributes)
        {
            try
            {
                return System.Activator.CreateInstance((System.AppDomain)domain, assemblyName, typeName, ignoreCase,
                                                       bindingAttr, binder, ListConversions.ToObjects(args), culture,
                                                       ListConversions.ToObjects(activationAttributes));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(20)]
        public ObjectHandle CreateInstanceFrom(AppDomain domain, string assemblyFile, string typeName)
        {
            try
            {
                return System.Activator.CreateInstanceFrom((System.AppDomain)domain, assemblyFile, typeName);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(21)]
        public ObjectHandle CreateInstanceFrom(AppDomain domain, string assemblyFile, string typeName,
                                               bool ignoreCase, BindingFlags bindingAttr, Binder binder,
                                               ObjectArray args, CultureInfo culture,
                                               ObjectArray activationAttributes)
        {
            try
            {
                return System.Activator.CreateInstanceFrom((System.AppDomain)domain, assemblyFile, typeName,
                                                           ignoreCase, bindingAttr, binder,
                                                           ListConversions.ToObjects(args), culture,
                                                           ListConversions.ToObjects(activationAttributes));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(22)]
        public ObjectHandle CreateInstance(System.ActivationContext activationContext)
        {
            try
            {
                return System.Activator.CreateInstance(activationContext);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(23)]
        public ObjectHandle CreateInstance(System.ActivationContext activationContext, string[] activationCustomData)
        {
            try
            {
                return System.Activator.CreateInstance(activationContext, activationCustomData);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(24)]
        public ObjectHandle CreateComInstanceFrom(string assemblyName, string typeName)
        {
            try
            {
                return System.Activator.CreateComInstanceFrom(assemblyName, typeName);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(25)]
        public ObjectHandle CreateComInstanceFrom(string assemblyName, string typeName, ByteArray hashValue,
                                                  System.Configuration.Assemblies.AssemblyHashAlgorithm hashAlgorithm)
        {
            try
            {
                return System.Activator.CreateComInstanceFrom(assemblyName, typeName, ListConversions.ToBytes(hashValue),
                                                              hashAlgorithm);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(26)]
        public object GetObject(Type type, string url)
        {
            return System.Activator.GetObject(type, url);
        }

        [DispId(27)]
        public ClrObject GetObject_(Type type, string url)
        {
            return ClrUtils.AsClrObject(System.Activator.GetObject(type, url));
        }

        [DispId(28)]
        public object GetObject(Type type, string url, object state)
        {
            return System.Activator.GetObject(type, url, ClrUtils.UnwrapObject(state));
        }

        [DispId(29)]
        public ClrObject GetObject(Type type, string url, ClrObject state)
        {
            return ClrUtils.AsClrObject(System.Activator.GetObject(type, url, ClrUtils.UnwrapObject(state)));
        }

        public Activator()
        {
        }
    }
}
