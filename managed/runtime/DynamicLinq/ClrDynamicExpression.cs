using System.Collections.Generic;
using System.Linq.Expressions;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;
using VURurOrodozi.DynamicLinq.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// The expression parser for automation clients: texts become expression and lambda objects, and
    /// property lists become projection classes.
    /// </summary>
    /// <remarks>
    /// A null result type accepts an expression of any type. Additional allowed types come as a type
    /// array, as a collection of type wrappers or as a list of types; an empty one adds nothing.
    /// </remarks>
    [ComVisible(true)]
    public class ClrDynamicExpression
    {
        [DispId(0)]
        public Expression Parse(Type resultType, string expression, ObjectArray values)
        {
            return DynLinqUtils.Parse(resultType, expression, ValuesOf(values), null);
        }

        [DispId(1)]
        public Expression Parse(Type resultType, string expression, TypeArray additionalAllowedTypes, ObjectArray values)
        {
            return DynLinqUtils.Parse(resultType, expression, ValuesOf(values), TypesOf(additionalAllowedTypes));
        }

        [DispId(2)]
        public Expression Parse(Type resultType, string expression, Collections.ICollection additionalAllowedTypes,
                                ObjectArray values)
        {
            return DynLinqUtils.Parse(resultType, expression, ValuesOf(values), TypesOf(additionalAllowedTypes));
        }

        [DispId(3)]
        public Expression Parse(Type resultType, string expression, IList<System.Type> additionalAllowedTypes,
                                ObjectArray values)
        {
            return DynLinqUtils.Parse(resultType, expression, ValuesOf(values), TypesOf(additionalAllowedTypes));
        }

        [DispId(4)]
        public LambdaExpression ParseLambda(Type itType, Type resultType, string expression, ObjectArray values)
        {
            return DynLinqUtils.ParseLambda(itType, resultType, expression, ValuesOf(values), null);
        }

        [DispId(5)]
        public LambdaExpression ParseLambda(Type itType, Type resultType, string expression,
                                            TypeArray additionalAllowedTypes, ObjectArray values)
        {
            return DynLinqUtils.ParseLambda(itType, resultType, expression, ValuesOf(values),
                                            TypesOf(additionalAllowedTypes));
        }

        [DispId(6)]
        public LambdaExpression ParseLambda(Type itType, Type resultType, string expression,
                                            Collections.ICollection additionalAllowedTypes, ObjectArray values)
        {
            return DynLinqUtils.ParseLambda(itType, resultType, expression, ValuesOf(values),
                                            TypesOf(additionalAllowedTypes));
        }

        [DispId(7)]
        public LambdaExpression ParseLambda(Type itType, Type resultType, string expression,
                                            IList<System.Type> additionalAllowedTypes, ObjectArray values)
        {
            return DynLinqUtils.ParseLambda(itType, resultType, expression, ValuesOf(values),
                                            TypesOf(additionalAllowedTypes));
        }

        [DispId(8)]
        public LambdaExpression ParseLambda(ParameterExpression[] parameters, Type resultType, string expression,
                                            ObjectArray values)
        {
            return DynLinqUtils.ParseLambda(parameters, resultType, expression, ValuesOf(values), null);
        }

        [DispId(9)]
        public LambdaExpression ParseLambda(ParameterExpression[] parameters, Type resultType, string expression,
                                            TypeArray additionalAllowedTypes, ObjectArray values)
        {
            return DynLinqUtils.ParseLambda(parameters, resultType, expression, ValuesOf(values),
                                            TypesOf(additionalAllowedTypes));
        }

        [DispId(10)]
        public LambdaExpression ParseLambda(ParameterExpression[] parameters, Type resultType, string expression,
                                            Collections.ICollection additionalAllowedTypes, ObjectArray values)
        {
            return DynLinqUtils.ParseLambda(parameters, resultType, expression, ValuesOf(values),
                                            TypesOf(additionalAllowedTypes));
        }

        [DispId(11)]
        public LambdaExpression ParseLambda(ParameterExpression[] parameters, Type resultType, string expression,
                                            IList<System.Type> additionalAllowedTypes, ObjectArray values)
        {
            return DynLinqUtils.ParseLambda(parameters, resultType, expression, ValuesOf(values),
                                            TypesOf(additionalAllowedTypes));
        }

        /// <summary>The projection class for the properties in order; the same list always gives the same class.</summary>
        [DispId(12)]
        public Type CreateClass(ClrDynamicPropertyArray properties)
        {
            if (properties == null)
                throw new System.ArgumentNullException("properties");
            return ClassFactory.Instance.GetDynamicClass((ClrDynamicProperty[])properties);
        }

        /// <summary>The positional values as the parser takes them: each one unwrapped once.</summary>
        internal static object[] ValuesOf(ObjectArray values)
        {
            if (values == null)
                return null;
            object[] items = values.ToArray();
            if (items == null)
                return null;
            var unwrapped = new object[items.Length];
            for (int i = 0; i < items.Length; i++)
                unwrapped[i] = ClrUtils.UnwrapObject(items[i]);
            return unwrapped;
        }

        private static IEnumerable<System.Type> TypesOf(TypeArray types)
        {
            if (types == null)
                throw new System.ArgumentNullException("additionalAllowedTypes");
            return (System.Type[])types ?? new System.Type[0];
        }

        private static IEnumerable<System.Type> TypesOf(Collections.ICollection types)
        {
            if (types == null)
                throw new System.ArgumentNullException("additionalAllowedTypes");
            var list = new List<System.Type>();
            foreach (object item in (System.Collections.IEnumerable)types.Unwrap())
            {
                var type = ClrUtils.UnwrapObject(item) as System.Type;
                if (type != null)
                    list.Add(type);
            }
            return list;
        }

        private static IEnumerable<System.Type> TypesOf(IList<System.Type> types)
        {
            if (types == null)
                throw new System.ArgumentNullException("additionalAllowedTypes");
            return types;
        }
    }
}
