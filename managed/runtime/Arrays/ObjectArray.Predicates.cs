using System.Collections.Generic;
using System.Runtime.InteropServices;
using VURurOrodozi.Collections.ObjectModel;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // The ObjectArray members that take the element type T explicitly: each calls the platform's generic
    // static method of System.Array of that name, constructed over T, with the stored array, the range
    // and the unwrapped predicate or action. The lookup's parameter types are T[], Int32 for a start or a
    // count, and Predicate<T> or Action<T>; a T other than System.Object makes the platform reject the
    // stored object[].
    public partial class ObjectArray
    {
        private object CallArrayMethod(string methodName, Type elementType, System.Type callbackDefinition,
                                       object callback, params int[] range)
        {
            System.Type t = elementType;
            if (t == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            var types = new List<System.Type> { t.MakeArrayType() };
            var arguments = new List<object> { _ObjectArray };
            foreach (int bound in range)
            {
                types.Add(typeof(int));
                arguments.Add(bound);
            }
            if (callbackDefinition != null)
            {
                types.Add(callbackDefinition.MakeGenericType(t));
                arguments.Add(ClrUtils.UnwrapObject(callback));
            }
            return GenericMethodCalls.InvokeGenericStaticMethod<object>(typeof(System.Array), methodName,
                                                                        types.ToArray(), t, arguments.ToArray());
        }

        private object CallWithPredicate(string methodName, Type elementType, GenericPredicate match, params int[] range)
        {
            return CallArrayMethod(methodName, elementType, typeof(System.Predicate<>), match, range);
        }

        [DispId(98)]
        public GenericReadOnlyCollection AsReadOnly(Type elementType)
        {
            return new GenericReadOnlyCollection(CallArrayMethod("AsReadOnly", elementType, null, null), "genericObject");
        }

        [DispId(99)]
        public object Find(Type elementType, GenericPredicate match)
        {
            return CallWithPredicate("Find", elementType, match);
        }

        [DispId(100)]
        public ClrObject Find_(Type elementType, GenericPredicate match)
        {
            return ClrUtils.AsClrObject(Find(elementType, match));
        }

        /// <summary>The matching elements in a new ObjectArray.</summary>
        [DispId(101)]
        public ObjectArray FindAll(Type elementType, GenericPredicate match)
        {
            var found = (System.Array)CallWithPredicate("FindAll", elementType, match);
            return found == null ? null : new ObjectArray(found);
        }

        [DispId(102)]
        public int FindIndex(Type elementType, GenericPredicate match)
        {
            return (int)CallWithPredicate("FindIndex", elementType, match);
        }

        [DispId(103)]
        public int FindIndex(Type elementType, int startIndex, GenericPredicate match)
        {
            return (int)CallWithPredicate("FindIndex", elementType, match, startIndex);
        }

        [DispId(104)]
        public int FindIndex(Type elementType, int startIndex, int count, GenericPredicate match)
        {
            return (int)CallWithPredicate("FindIndex", elementType, match, startIndex, count);
        }

        [DispId(105)]
        public object FindLast(Type elementType, GenericPredicate match)
        {
            return CallWithPredicate("FindLast", elementType, match);
        }

        [DispId(106)]
        public ClrObject FindLast_(Type elementType, GenericPredicate match)
        {
            return ClrUtils.AsClrObject(FindLast(elementType, match));
        }

        [DispId(107)]
        public int FindLastIndex(Type elementType, GenericPredicate match)
        {
            return (int)CallWithPredicate("FindLastIndex", elementType, match);
        }

        [DispId(108)]
        public int FindLastIndex(Type elementType, int startIndex, GenericPredicate match)
        {
            return (int)CallWithPredicate("FindLastIndex", elementType, match, startIndex);
        }

        [DispId(109)]
        public int FindLastIndex(Type elementType, int startIndex, int count, GenericPredicate match)
        {
            return (int)CallWithPredicate("FindLastIndex", elementType, match, startIndex, count);
        }

        [DispId(110)]
        public void ForEach(Type elementType, GenericAction action)
        {
            CallArrayMethod("ForEach", elementType, typeof(System.Action<>), action);
        }

        [DispId(111)]
        public bool TrueForAll(Type elementType, GenericPredicate match)
        {
            return (bool)CallWithPredicate("TrueForAll", elementType, match);
        }
    }
}
